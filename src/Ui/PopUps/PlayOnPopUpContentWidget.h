#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"

namespace parlor {

// Marks the root of a play-on content template: the popup loads it by key and places it in its
// content area. The template carries only look.
class PlayOnPopUpContentWidget : public VTWidget<VoidType> {
public:
    void Setup() { SetParams(std::make_shared<VoidType>()); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor
