/*
 * Warns the player when the panel has one free slot left. Proceed subscribes to the game manager's
 * signals; a muffin's arrival may show the bubble and start a timer, and the timer or the next
 * departure hides it and reports the tutorial as passed.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortLastCellHintTutorialHandler.h"

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortGameStateTutorial.h"
#include "engine/tween/Tweens.h"

namespace parlor::tablesort {

TableSortLastCellHintTutorialHandler::TableSortLastCellHintTutorialHandler(TutorialViewManagerBase& manager, TableSortGameManager* gameManager)
    : TutorialHandlerBase(manager), _gameManager(gameManager) {}

TableSortLastCellHintTutorialHandler::~TableSortLastCellHintTutorialHandler() {
    // The pending hide calls back into this handler.
    _delayedCall.Kill();
}

std::string TableSortLastCellHintTutorialHandler::TutorialType() const {
    return std::string(TableSortGameStateTutorialName(TableSortGameStateTutorial::LastCellHint));
}

engine::Task<void> TableSortLastCellHintTutorialHandler::Proceed() {
    // Drops earlier connections, so a repeated call does not handle each signal twice.
    Unsubscribe();
    if (_gameManager) {
        _onStart = _gameManager->OnStartAddToTray.Connect([this](TableSortLevel&) { TryDisableLastCellHint(); });
        _onEnd = _gameManager->OnEndAddToTray.Connect([this](TableSortLevel& level) { OnEndAddToTray(level); });
    }
    co_return;
}

void TableSortLastCellHintTutorialHandler::OnEndAddToTray(TableSortLevel& level) {
    // With a panel of 7 this fires at 6 muffins, and not again while the bubble is active.
    if (_isActivated || !level.IsPanelAlmostFull()) return;
    _isActivated = true;
    Manager.ShowGameStateTutorial(BubbleTarget::Float, Text, true, ShowDelaySeconds);
    _delayedCall.Kill();
    // The five seconds start now and so include the show delay of about 0.27 seconds.
    _delayedCall = engine::Tweens::DelayedCall(HideAfterSeconds, [this] { TryDisableLastCellHint(); }, true);
}

void TableSortLastCellHintTutorialHandler::TryDisableLastCellHint() {
    // Departures before the warning has shown end here and leave the subscriptions in place.
    if (!_isActivated) return;
    Unsubscribe();
    _delayedCall.Kill();
    _isActivated = false;
    Manager.OnPassedTutorial(*this);
}

void TableSortLastCellHintTutorialHandler::Unsubscribe() {
    _onStart.Disconnect();
    _onEnd.Disconnect();
}

void TableSortLastCellHintTutorialHandler::DeInit() {
    Unsubscribe();
    _delayedCall.Kill();
}

}  // namespace parlor::tablesort
