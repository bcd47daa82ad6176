#pragma once

#include <string>

#include "Ui/Screens/ScreenBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace parlor {

// The curtain over the display while a game state loads its scene: a mini-game's icon and text.
// It fades in or out over 1/12 s (5 frames at 60 a second), always from the opposite alpha; a new
// fade kills the running one.
class TransitionScreen final : public ScreenBase {
public:
    static constexpr float FadeSeconds = 1.0f / 12.0f;

    std::string ScreenId() const override { return "Transition"; }
    void ResolveServices(ContextBase& /*context*/) override {}

    void SetParts(engine::CanvasGroup* canvasGroup, engine::Image* icon, engine::Text* descText);
    void Configure(const std::string& iconSprite, const std::string& desc);
    void EnableView(bool isEnabled, bool animated);

    float Alpha() const;
    std::string IconSprite() const;
    std::string Description() const;

protected:
    void TrackScreenShow() override {}
    void TrackScreenHide() override {}

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _descText;
    engine::Tween _tween;
};

}  // namespace parlor
