#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBase.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace parlor::tablesort {

class TableSortGameManager;
class TableSortLevel;

// The low-space warning: once the panel settles at one muffin short of full, a bubble for up to
// five seconds of real time, or until the next muffin sets off; then it is passed for good.
class TableSortLastCellHintTutorialHandler final : public TutorialHandlerBase {
public:
    static constexpr const char* Text = "Low space!\nMatch a set to free slots";
    static constexpr float ShowDelaySeconds = 16 / 60.0f;
    static constexpr float HideAfterSeconds = 5;

    TableSortLastCellHintTutorialHandler(TutorialViewManagerBase& manager, TableSortGameManager* gameManager);
    ~TableSortLastCellHintTutorialHandler() override;
    std::string TutorialType() const override;
    // Listens to the panel; finishes at once.
    engine::Task<void> Proceed() override;
    void DeInit() override;

    bool IsActivated() const { return _isActivated; }

private:
    void OnEndAddToTray(TableSortLevel& level);
    void TryDisableLastCellHint();
    void Unsubscribe();

    TableSortGameManager* _gameManager = nullptr;
    engine::Connection _onStart;
    engine::Connection _onEnd;
    engine::Tween _delayedCall;
    bool _isActivated = false;
};

}  // namespace parlor::tablesort
