#pragma once

#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Game/Core/MiniGameType.h"
#include "Vantor/VTSpriteReference.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class LevelProgressionDataProvider;
class MasteryDataProvider;
class UiButton;

struct MasteryUpgradePopupParam {
    ::parlor::MiniGameType MiniGameType = ::parlor::MiniGameType::TableSort;
};

// Celebrates a mini-game's new mastery badge: its logo, the badge (the previous one until the
// reveal swaps in the new one), the wins it needed and its name. A tap dismisses it, but only once
// a short wait after the opening has passed and the prompt has begun to fade in.
class MasteryUpgradePopup : public VTPopup<MasteryUpgradePopupParam, VoidType> {
public:
    using Param = MasteryUpgradePopupParam;
    using Result = VoidType;
    static constexpr const char* ScreenIdText = "MasteryUpgradePopup";
    static constexpr const char* DismissButtonId = "MasteryUpgradePopup.Primary";
    // The template's reveal raises this animation event where the badge changes.
    static constexpr const char* ExchangeSpriteEvent = "ExchangeSprite";
    static constexpr const char* RevealTrigger = "Reveal";
    static constexpr float PromptFadeSeconds = 0.25f;

    struct Views {
        engine::Ref<UiButton> TapToDismissButton;
        engine::Ref<engine::CanvasGroup> TapToDismissGroup;
        engine::Ref<engine::Image> LogoImage;
        engine::Ref<engine::Image> BadgeImage;
        engine::Ref<engine::Text> RequiredLevelText;
        engine::Ref<engine::Text> UnlockText;
        // The reveal; optional.
        engine::Ref<engine::Animator> RevealAnimator;
        float WaitToDismissTime = 1;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }
    bool CanDismiss() const { return _canDismiss; }
    const std::string& NewBadgeSprite() const { return _newBadgeSprite; }
    // Shows the new badge.
    void OnExchangeSpriteAnimationEvent();

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void OnOpenFinished() override;

private:
    void OnDismissClicked();
    engine::Task<void> AllowDismissAfterWait();
    engine::Task<void> LoadNewBadgeSprite(VTSpriteReference sprite);

    Views _views;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    bool _canDismiss = false;
    bool _isClosing = false;
    std::string _newBadgeSprite;
    engine::Connection _revealEvent;
};

}  // namespace parlor
