/*
 * Drives the booted game from a test by running its commands, clicking its buttons and reading
 * back what analytics recorded. The waiting helpers tick the engine until a condition holds, while
 * the lookups inspect only the present frame and return null when nothing matches. BootToMenu has
 * to come first, since the other helpers use the engine, services and scene recipe it sets up.
 * Pointers to screens and buttons are looked up again after each wait instead of being kept across
 * frames.
 */
#include "support/FixtureGameTest.h"

#include "support/AnalyticsJournal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/ScreenIds.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Services/Popup/PopupService.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/MainThreadHelper.h"
#include "support/FrameworkPopupProbe.h"
#include "support/AnalyticsJournal.h"

namespace parlor::test {

// The fixture scene is registered after Build, which provides the engine, and before the run to
// the menu, so it is in place before a level can be started. A failed ASSERT leaves only this
// function, so the caller's test body continues unless it checks for the failure.
void FixtureGameTest::BootToMenu() {
    Build();
    FixtureMiniGame::Register(*engine);
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
}

// The state change is not awaited; the final wait covers it. That wait tests Installer() before
// Manager(), because Manager() dereferences the installer, which is null until the scene has
// loaded. The starts counter shows that StartGame was entered, which reaching the state alone does
// not.
void FixtureGameTest::StartLevel() {
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), MiniGameType::ColumnSort);
    Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
    ASSERT_TRUE(SkipLevelGoals());
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ColumnSort) && Installer() && Manager().starts > 0; }));
}

// False throughout a transition, even if the current state already equals the one asked for, so
// waiting on it also waits for the transition to finish.
bool FixtureGameTest::IsState(GameStateType state) {
    auto& states = Find<GameStateService>();
    return !states.IsTransitioning() && states.CurrentState() == state;
}

CommandService& FixtureGameTest::Commands() { return Find<CommandService>(); }

int FixtureGameTest::Lives() { return ServiceLocator::Global().Get<LivesDataProvider>().GetCurrentLives(); }

void FixtureGameTest::GrantCoins(int amount) {
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), ResourceCollection(ResourceData(ResourceConfigConstants::Coins, amount)),
                                                              ResourceChanged::Source::Cheat, std::optional<std::string>());
}

// The id and shown state are checked on whatever window came back, so a pop-up covered by another
// window, or one not shown yet, gives null.
UiScreen* FixtureGameTest::PopUp(const std::string& screenId) {
    UiScreen* view = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(screenId, view);
    return view && view->ScreenId() == screenId && view->IsShown() ? view : nullptr;
}

// For a screen id "Shop" and primary true the id sought is "Shop.Primary". A match without a
// button does not end the search; the next element with that id is tried.
UiButton* FixtureGameTest::Button(UiScreen& popUp, bool primary) {
    const std::string id = popUp.ScreenId() + (primary ? ".Primary" : ".Secondary");
    for (AutomatedInteractionId* automation : popUp.GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (automation->Id().Id == id)
            // A button widget carries its id on its slot, with the button it builds inside.
            if (auto* button = automation->GetGameObject().GetComponentInChildren<UiButton>(true)) return button;
    return nullptr;
}

// Only the pop-up is waited for. No frame runs between the wait and the second lookup, so the
// screen found is still there to dereference. A missing button gives false at once, without
// further ticks.
bool FixtureGameTest::Click(const std::string& screenId, bool primary) {
    if (!TickUntil([&] { return PopUp(screenId) != nullptr; })) return false;
    UiButton* button = Button(*PopUp(screenId), primary);
    if (!button) return false;
    button->InvokeClick();
    return true;
}

// The button id is shared by the menu's cards; the runtime sub id, which is the game's name, tells
// one card from another.
UiButton* FixtureGameTest::GameCard(MiniGameType game) {
    UiScreen* menu = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
    if (!menu || !menu->IsShown()) return nullptr;
    const std::string sub(MiniGameTypeName(game));
    for (AutomatedInteractionId* id : menu->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
        if (id->Id().Id == MultiGameplayCellView::CardButtonId && id->RuntimeSubId() == sub)
            return id->GetGameObject().GetComponent<UiButton>();
    return nullptr;
}

// After the tap three outcomes end the wait: the framework pop-up, the screen pop-up, or a level
// start with no pop-up at all. The framework one is handled first, then the screen one; if neither
// is there, the game has already started and no second tap is needed.
bool FixtureGameTest::PlayFromCard(MiniGameType game) {
    if (!TickUntil([&] { return GameCard(game) != nullptr; })) return false;
    GameCard(game)->InvokeClick();
    const auto started = [this] { return Find<GameStateService>().IsTransitioning() || !IsState(GameStateType::Main); };
    const auto framework = [this] { return FrameworkPopupProbe::Open<StartMinigamePopup>(*root); };
    if (!TickUntil([&] { return framework() != nullptr || PopUp(ScreenIds::StartMinigamePopUp) != nullptr || started(); })) return false;
    if (StartMinigamePopup* popup = framework()) {
        // The play button is built once its look has loaded; a tap goes to the one built.
        UiButton* play = nullptr;
        // Cleared on each poll so that a button found in an earlier frame, and perhaps since
        // rebuilt, is never clicked. The popup service must also report the pop-up as open before
        // the wait ends.
        const auto built = [&] {
            play = nullptr;
            for (AutomatedInteractionId* id : popup->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
                if (id->Id().Id == StartMinigamePopup::PlayButtonId) play = id->GetGameObject().GetComponentInChildren<UiButton>(false);
            return play != nullptr && ServiceLocator::Global().Get<PopupService>().IsPopupOpen(StartMinigamePopup::ScreenIdText);
        };
        if (!TickUntil(built)) return false;
        play->InvokeClick();
        return true;
    }
    UiScreen* start = PopUp(ScreenIds::StartMinigamePopUp);
    // The wait ended with neither pop-up on top, so the card tap itself started the game.
    if (!start) return true;
    for (AutomatedInteractionId* id : start->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (id->Id().Id == LevelWinTemplates::PlayLevelButtonId)
            if (auto* button = id->GetGameObject().GetComponentInChildren<UiButton>(true)) {
                button->InvokeClick();
                return true;
            }
    return false;
}

int FixtureGameTest::EventCount(const std::string& name) {
    int count = 0;
    // An event without a "name" is read as having an empty name, so it does not match a real one
    // and does not throw.
    for (const nlohmann::json& event : JournalLines())
        if (event.value("name", "") == name) ++count;
    return count;
}

int FixtureGameTest::LevelReportCount(const std::string& step) {
    int count = 0;
    for (const nlohmann::json& event : JournalLines()) count += IsLevelReport(event, step) ? 1 : 0;
    return count;
}

std::vector<nlohmann::json> FixtureGameTest::JournalLines() {
    // Runs the work queued for the main thread first, so that lines still pending there reach the
    // journal before it is read.
    MainThreadHelper::Instance().Update();
    // The qualified name is required: inside the class the plain name finds this member, which
    // takes no argument, and hides the free function.
    return ::parlor::test::JournalLines(data.Root());
}

std::vector<nlohmann::json> FixtureGameTest::Records(const std::string& name) {
    std::vector<nlohmann::json> records;
    // The lines are a fresh copy made for this call, so moving the records out of them alters
    // nothing that a later call reads.
    for (nlohmann::json& event : JournalLines())
        if (event.value("name", "") == name) records.push_back(std::move(event["record"]));
    return records;
}

// Empty when analytics holds no level progression, which looks the same as a level without taps.
std::vector<nlohmann::json> FixtureGameTest::LevelItemClicks() {
    std::vector<nlohmann::json> clicks;
    if (const auto& level = ServiceLocator::Global().Get<AnalyticsService>().LevelProgression())
        for (const LevelItemClick& click : level->itemClicks)
            clicks.push_back({{"position", {click.position.x, click.position.y}},
                              {"is_movable", click.isMovable},
                              {"is_playable", click.isPlayable}});
    return clicks;
}

// Joins three separate lists: cell moves, then column moves, then closet moves. Order is kept
// within each list but not between them. A cell move at (2, 3) becomes from [2, 3] to [2, 3],
// while a column move from 0 to 4 keeps plain numbers.
std::vector<nlohmann::json> FixtureGameTest::LevelMoves() {
    std::vector<nlohmann::json> moves;
    const auto& level = ServiceLocator::Global().Get<AnalyticsService>().LevelProgression();
    if (!level) return moves;
    for (const Vector2Int& cell : level->tableMoves) moves.push_back({{"from", {cell.x, cell.y}}, {"to", {cell.x, cell.y}}});
    for (const auto& [from, to] : level->columnMoves) moves.push_back({{"from", from}, {"to", to}});
    for (const auto& [from, to] : level->closetMoves) moves.push_back({{"from", {from.x, from.y}}, {"to", {to.x, to.y}}});
    return moves;
}

}  // namespace parlor::test
