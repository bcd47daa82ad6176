#pragma once

#include <string>

#include "Services/UiManagerService/ViewType.h"

namespace parlor {

class UiScreen;

// Creates screens from the templates registered under their screen ids.
class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    // A new screen of that type, or null (with an error on the console) when the id has no
    // template or its template is not of that type.
    virtual UiScreen* CreateView(const std::string& screenId, const ViewType& type) = 0;

    template <class TView>
    TView* CreateView(const std::string& screenId) {
        return static_cast<TView*>(CreateView(screenId, ViewType::Of<TView>()));
    }
};

}  // namespace parlor
