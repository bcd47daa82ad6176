#pragma once

#include <cstdint>
#include <functional>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

struct PlayMinigameButtonVariationWidgetParam {
    std::function<void()> ButtonClicked;  // may be empty
    std::int32_t LevelIndex = 0;          // zero-based
};

// One look of the play button, for one level difficulty: "Level N", with an entrance when shown.
class PlayMinigameButtonVariationWidget : public VTWidget<PlayMinigameButtonVariationWidgetParam> {
public:
    using Param = PlayMinigameButtonVariationWidgetParam;
    static constexpr const char* AppearTrigger = "Appear";
    static int Appear();

    void SetViews(UiButton* button, engine::Animator* animator, engine::Text* levelNumberText);
    void Setup(std::function<void()> buttonClicked, std::int32_t levelIndex);
    void PlayAppearAnimation();

    UiButton* Button() const { return _button.Get(); }
    engine::Text* LevelNumberText() const { return _levelNumberText.Get(); }

protected:
    void Init(ContextBase& context) override;
    void OnShow() override;
    void OnParamsChanged() override;

private:
    engine::Ref<UiButton> _button;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _levelNumberText;
};

}  // namespace parlor
