#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidgetParam.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcLevel1ForcedOnboarding.h"

namespace parlor {
class LevelProgressionDataProvider;
}

namespace parlor::capturecat {

class CaptureCatModelContainer;
class CtcBoardLayoutWidget;

// Capture cat's tutorial: the scripted steps of the level being played, taken from its
// container's level data, the pop-ups for axis-locked blocks, cat boxes and combined blocks (in
// that order), a step finished by any block drag, and on the sequence's first level the forced
// onboarding, which holds the steps and decides alone which block may be dragged while it runs.
class CaptureCatTutorialWidget : public TutorialWidgetBase<CaptureCatTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "CaptureCat";

    // `board` null: no board yet, so no onboarding.
    void Setup(CtcBoardLayoutWidget* board, const CaptureCatModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

    // A block drag began.
    void BlockSelected();
    // From the game's preparation of a level.
    void TryActivateForcedOnboarding();
    // The onboarding ended: it lets go of the steps, and the current one finishes (every one left
    // when no block is left to drag).
    void FinishForcedOnboardingStep();
    // Null until the first level needed it.
    CtcLevel1ForcedOnboarding* ForcedOnboarding() const { return _level1Onboarding.get(); }
    bool IsForcedOnboardingActive() const { return _level1Onboarding && _level1Onboarding->IsActive(); }

    // Scene-set: the onboarding's tick and whether it walks a second colour.
    std::string _tickTemplate = CtcLevel1ForcedOnboarding::TickTemplateKey;
    bool _enableForcedOnboardingPhase2 = true;

protected:
    void Init(ContextBase& context) override;
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
    void CreateTutorialHandlers() override;
    void SetOverlayActive(bool on) override;
    bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const override;
    // The board's anchor is a world point under its bottom row. A bubble hung from the top or the
    // bottom of its parent takes an offset there instead: it hangs just under the board, off the
    // HUD's header and off the blocks it talks about.
    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;

public:
    static constexpr float BubbleMargin = 16;

private:
    bool HasLiveBlock() const;
    void FinishRemainingSteps();

    LevelProgressionDataProvider* _levelProgressionProvider = nullptr;
    std::unique_ptr<CtcLevel1ForcedOnboarding> _level1Onboarding;
};

}  // namespace parlor::capturecat
