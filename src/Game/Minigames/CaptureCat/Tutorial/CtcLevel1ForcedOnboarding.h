#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace parlor {
class CameraManager;
}

namespace parlor::capturecat {

class CaptureCatTutorialWidget;
class CtcBlockModel;
class CtcBlockWidget;
class CtcBoardLayoutWidget;
class CtcBoardModel;

// The first level's walk-through, colour by colour: for each phase one block, the screen dimmed
// but for a rectangle round it and the cats of its colour, the hand on it, a tick over the top
// row of those cats in the first phase, and only that block draggable. The block's capacity
// running out begins the next phase; after at most two the tutorial goes on with its next step.
class CtcLevel1ForcedOnboarding {
public:
    static constexpr float Phase1CutoutTopExtensionCellOffset = 0.05f;
    static constexpr float TickSizeMultiplier = 1.4f;
    static constexpr float TickAboveCatsCellOffset = 0.915f;
    static constexpr float OverlayActiveAlpha = 241.0f / 255.0f;
    static constexpr const char* TickTemplateKey = "CaptureCat/OnboardingTick";
    static constexpr const char* NoPhasesError =
        "[CtcLevel1ForcedOnboarding] No onboarding phases could be resolved (no block has matching cats); ending tutorial early.";
    static constexpr const char* MissingTickTemplateError =
        "[CtcLevel1ForcedOnboarding] The CaptureCatTutorialWidget has no tick template; the phase shows no tick.";

    // The tick: the check picture on a UI rectangle that takes no touches.
    static void BuildTickTemplate(engine::GameObject& root);

    // `tickTemplate` empty: no tick. The owner keeps this object for its life.
    CtcLevel1ForcedOnboarding(CaptureCatTutorialWidget& owner, CameraManager* cameraManager, std::string tickTemplate, bool enablePhase2);
    ~CtcLevel1ForcedOnboarding();
    CtcLevel1ForcedOnboarding(const CtcLevel1ForcedOnboarding&) = delete;
    CtcLevel1ForcedOnboarding& operator=(const CtcLevel1ForcedOnboarding&) = delete;

    // When inactive: starts, waiting until the owner shows; when active nothing happens.
    void Activate(CtcBoardLayoutWidget& boardWidget, std::shared_ptr<CtcBoardModel> board);
    // When active: ends, giving the overlay back its look.
    void Deactivate();

    bool IsActive() const { return _isActive; }
    // The current phase block's id; -1 without one.
    std::int32_t AllowedBlockIndex() const;
    const std::vector<CtcColor>& PhaseColors() const { return _phaseColors; }
    int CurrentPhaseIndex() const { return _currentPhaseIndex; }
    CtcBlockWidget* PhaseBlock() const { return _phaseBlock.Get(); }
    engine::GameObject* PhaseTick() const { return _phaseTick.Get(); }

private:
    // Tied to the owner: it ends with it.
    static engine::Task<void> ActivateAsync(CaptureCatTutorialWidget& owner, int version);
    bool IsCurrent(int version) const { return _isActive && version == _activationVersion; }
    void ResolvePhases();
    void TakeOverOverlay();
    void BeginPhase(CtcColor color);
    void ConfigureCutoutForPhase(CtcColor color);
    void SpawnTicksForPhase(CtcColor color);
    void PlaceHands();
    void EndPhase();
    void HandleCapacityDepleted();
    void EndEarly(const std::string& message);
    std::shared_ptr<CtcBlockModel> FindAliveBlockModel(CtcColor color) const;
    CtcBlockWidget* TryGetLiveBlockWidget(const CtcBlockModel& block) const;

    CaptureCatTutorialWidget& _widget;
    CameraManager* _cameraManager = nullptr;
    std::string _tickTemplate;
    bool _enablePhase2 = true;
    engine::Ref<CtcBoardLayoutWidget> _boardWidget;
    std::shared_ptr<CtcBoardModel> _board;
    int _activationVersion = 0;
    engine::Ref<engine::GameObject> _phaseTick;
    engine::Ref<CtcBlockWidget> _phaseBlock;
    engine::Connection _phaseBlockDepleted;
    std::vector<CtcColor> _phaseColors;
    int _currentPhaseIndex = 0;
    engine::Ref<engine::Graphic> _overlayImage;
    bool _overlayImageOriginalRaycastTarget = true;
    engine::Color _overlayImageOriginalColor;
    bool _isActive = false;
};

}  // namespace parlor::capturecat
