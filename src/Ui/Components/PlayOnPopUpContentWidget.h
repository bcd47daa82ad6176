#pragma once

#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"

namespace parlor {

// Marks the content the play-on popup loads by reference into its content area; the template
// carries only look (each game's own picture of what a continue gives).
class PlayOnPopUpContentWidget : public VTWidget<VoidType> {
public:
    void Setup() { SetParams(std::make_shared<VoidType>()); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor
