#pragma once

#include <memory>
#include <vector>

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
struct PointerEventData;
}

namespace parlor {
class BoosterConfig;
struct CommandContext;
class SnowflakesWidget;
}  // namespace parlor

namespace parlor::capturecat {

class CaptureCatGameManager;
class CaptureCatModelContainer;
class CaptureCatTutorialWidget;
class CtcBlockWidget;
class CtcBoardCameraWidget;
class CtcBoardLayoutWidget;
class CtcCatWidget;
class ZKPBoosterConfirmationWidget;
class ZKPGameTimerWidget;

// The board-level controller of a capture-cat level: it sets the board, its camera and the clock
// up for the level, hands a block press to a running booster pick, then to the tutorial's gate,
// then to the drag, starts the clock at the first block interaction and decides, after every
// destroyed block and when the time runs out, whether the level is won or lost.
class CaptureCatGameWidget final : public GameWidgetBase<VoidType> {
public:
    static constexpr const char* TemplateKey = "CaptureCat/GameWidget";

    void Setup();
    engine::Task<void> Prepare() override;

    // Booster pick, tutorial gate for (block id, 0, 0), then the block's drag.
    void OnBlockInputStarted(CtcBlockWidget* blockWidget, engine::PointerEventData& data);
    // A cat tapped while the balloon pick runs.
    void OnCatInputStarted(CtcCatWidget* catWidget);
    // A booster pick's start frames the board below the HUD's bubble when the bubble would hide
    // its top; its end frames it as the level had it.
    void FrameBoardForPick(bool picking);
    // Whether the tutorial lets the block be dragged now; a level without a tutorial never gates.
    bool IsBlockDragAllowed(std::int32_t blockId) const;

    CtcBoardLayoutWidget* BoardWidget() const { return _boardWidget.Get(); }
    CtcBoardCameraWidget* CameraWidget() const { return _cameraWidget.Get(); }
    ZKPGameTimerWidget* TimerWidget() const { return _gameTimerWidget.Get(); }
    ZKPBoosterConfirmationWidget* BoosterConfirmationWidget() const { return _boosterConfirmationWidget.Get(); }
    bool HasWonLevel() const { return _hasWonLevel; }
    bool HasLostLevel() const { return _hasLostLevel; }

    // Scene-set parts.
    engine::Ref<CtcBoardLayoutWidget> _boardWidget;
    engine::Ref<CtcBoardCameraWidget> _cameraWidget;
    engine::Ref<ZKPGameTimerWidget> _gameTimerWidget;
    engine::Ref<ZKPBoosterConfirmationWidget> _boosterConfirmationWidget;
    engine::Ref<SnowflakesWidget> _snowflakesWidget;

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    void SubscribeBlocks();
    void UnsubscribeBlocks();
    void OnBlockInteracted(const std::shared_ptr<CtcBlockModel>& block);
    void OnBlockCapacityDepleted(const std::shared_ptr<CtcBlockModel>& block);
    void OnBlockDestroyed(const std::shared_ptr<CtcBlockModel>& block);
    void OnLevelTimerExpiring();
    void OnLevelTimerComplete();
    void TryStartTimer();
    void StopTimer();
    void CheckWinLoseConditions();

    std::shared_ptr<CaptureCatModelContainer> _modelContainer;
    CaptureCatGameManager* _gameManager = nullptr;
    const BoosterConfig* _timeFreeze = nullptr;
    engine::Ref<CaptureCatTutorialWidget> _tutorialWidget;
    bool _hasWonLevel = false;
    bool _hasLostLevel = false;
    std::vector<engine::Connection> _blockConnections;
    engine::Connection _timerExpiring;
    engine::Connection _timerComplete;
};

}  // namespace parlor::capturecat
