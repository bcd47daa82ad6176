#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"

namespace parlor {

// Makes a nested canvas's sorting order relative to the popup that contains it: the order the
// template sets becomes an offset above the popup's. Each Init adds the popup's order again.
class RelativeOverrideSortingOrder : public VTWidget<VoidType> {
public:
    void Setup();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
};

}  // namespace parlor
