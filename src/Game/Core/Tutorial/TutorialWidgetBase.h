#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Tutorial/TutorialWidgetCore.h"
#include "engine/core/GameObject.h"

namespace parlor {

class VTModelContainer;

// The parameters every tutorial widget gets; a game's own record derives from it.
struct TutorialWidgetBaseParam {
    virtual ~TutorialWidgetBaseParam() = default;
    // The level's model container, handed to each handler.
    const VTModelContainer* Model = nullptr;
    IGameTutorialWidget* GameTutorialWidget = nullptr;
};

// The tutorial widget of the command-based games and the main menu.
template <class TParam>
class TutorialWidgetBase : public VTWidget<TParam>, public TutorialWidgetCore {
    static_assert(std::is_base_of_v<TutorialWidgetBaseParam, TParam>);

public:
    ContextBase* Context() const override { return TutorialWidgetCore::Context(); }
    TutorialView* View() const override { return TutorialWidgetCore::View(); }

protected:
    void Init(ContextBase& context) override { InitCore(context); }
    void OnParamsChanged() override { ResetForSteps(ExtractStepsFromParams()); }
    // After the frame's updates, so the bubble sees where its target went this frame.
    void LateUpdate(float /*dt*/) override { FollowFloatingBubble(); }

    // The level's steps, normally its level data's; none for a widget without scripted steps.
    virtual std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const = 0;

    engine::GameObject& OwnObject() const override { return this->GetGameObject(); }
    const VTModelContainer* ParamModel() const override {
        const TParam* params = this->Params().get();
        return params ? params->Model : nullptr;
    }
    IGameTutorialWidget* ParamGameTutorialWidget() const override {
        const TParam* params = this->Params().get();
        return params ? params->GameTutorialWidget : nullptr;
    }
};

}  // namespace parlor
