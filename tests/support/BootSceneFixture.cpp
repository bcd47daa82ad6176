#include "support/BootSceneFixture.h"

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Popup/PopupService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/FrameworkPopupProbe.h"
#include "support/TestPaths.h"

namespace parlor::test {

BootSceneTest::BootSceneTest() : assets("boot-assets"), data("boot-data") {
    engine::Console::SetStderrEnabled(false);
    engine->SetClock(clock);
}

// The engine goes before its data folder.
BootSceneTest::~BootSceneTest() { engine.reset(); }

void BootSceneTest::Build(std::optional<std::filesystem::path> assetsRoot) {
    BootScene::Setup setup;
    setup.dataDirectory = data.Root();
    setup.assetsRoot = assetsRoot.value_or(PARLOR_ASSETS_DIR);
    BootScene::Register(engine->Scenes().Registry(), setup);
    BootScene::Build(engine->Scenes().ActiveScene(), setup);
    root = engine->Scenes().ActiveScene().Find("GlobalContext");
}

void BootSceneTest::Relaunch(std::optional<std::filesystem::path> assetsRoot) {
    root = nullptr;
    engine.reset();
    // A new process: nothing of the first launch but its files.
    ProcessState::Reset();
    engine::Console::SetStderrEnabled(false);
    engine = std::make_unique<engine::Engine>();
    engine->SetClock(clock);
    Build(std::move(assetsRoot));
}

double BootSceneTest::RunToMainMenu(double seconds) {
    auto& states = Find<GameStateService>();
    int frames = 0;
    for (; frames < seconds * 60 && !(states.CurrentState() == GameStateType::Main && !states.IsTransitioning()); ++frames) Tick();
    return frames / 60.0;
}

bool BootSceneTest::SkipLevelGoals() {
    auto& screens = Find<IUiManagerService>();
    LevelGoalsPopUpView* view = nullptr;
    // Its button takes taps from the start of the show.
    if (!TickUntil([&] { return screens.TryGetTopWindow(ScreenIds::LevelGoalsPopUp, view) && view && view->IsAnimating(); }))
        return false;
    if (UiButton* button = view->Button()) button->InvokeClick();
    return true;
}

bool BootSceneTest::CloseItemTutorialPopUpsUntil(const std::function<bool()>& started, int most) {
    auto& screens = Find<IUiManagerService>();
    const auto popUp = [&screens]() -> GameItemTutorialView* {
        GameItemTutorialView* view = nullptr;
        return screens.TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) ? view : nullptr;
    };
    for (int shown = 0; shown < most; ++shown) {
        if (!TickUntil([&] { return started() || popUp(); })) return false;
        GameItemTutorialView* view = popUp();
        if (!view) break;
        // Its button wakes a second after the show.
        Tick(90);
        engine::PointerEventData tap;
        view->_btn->Button()->OnPointerClick(tap);
        Tick(30);
    }
    return TickUntil(started);
}

bool BootSceneTest::IsWinPopupOpen() {
    const auto& popups = ServiceLocator::Global().Get<PopupService>();
    return popups.IsPopupOpen(WinMinigamePopup::ScreenIdText) || popups.IsPopupOpen(MasteryUpgradePopup::ScreenIdText);
}

bool BootSceneTest::LeaveWinPopup(bool next) {
    const auto win = [this] { return FrameworkPopupProbe::Open<WinMinigamePopup>(*root); };
    const auto badge = [this] { return FrameworkPopupProbe::Open<MasteryUpgradePopup>(*root); };
    if (!TickUntil([&] { return win() || badge(); })) return false;
    if (MasteryUpgradePopup* mastery = badge()) {
        // Taps count once its prompt fades in.
        Tick(120);
        UiButton* dismiss = FrameworkPopupProbe::ButtonWithId(mastery->GetGameObject(), MasteryUpgradePopup::DismissButtonId);
        if (!dismiss) return false;
        dismiss->InvokeClick();
        if (!TickUntil([&] { return win() != nullptr; })) return false;
    }
    WinMinigamePopup* popup = win();
    // Each button slides in over a little less than half a second once its step begins.
    constexpr int SlideFrames = 40;
    if (!TickUntil([&] { return popup->HasStarted(WinMinigamePopup::Steps::ClaimWait); })) return false;
    Tick(SlideFrames);
    UiButton* claim = FrameworkPopupProbe::ButtonWithId(popup->GetGameObject(), WinMinigamePopup::ClaimButtonId);
    if (!claim) return false;
    claim->InvokeClick();
    if (!TickUntil([&] { return popup->HasStarted(WinMinigamePopup::Steps::Choice); })) return false;
    Tick(SlideFrames);
    UiButton* button = nullptr;
    const std::string id = next ? WinMinigamePopup::NextButtonId : WinMinigamePopup::HomeButtonId;
    // The next button is a widget: its id on its slot, the button it builds inside.
    for (AutomatedInteractionId* automation : popup->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (automation->Id().Id == id) button = automation->GetGameObject().GetComponentInChildren<UiButton>(true);
    if (!button) return false;
    button->InvokeClick();
    return true;
}

std::vector<std::string> BootSceneTest::Reports(const std::string& title) {
    std::vector<std::string> texts;
    for (const auto& r : Find<CrashlyticsService>().Reports())
        if (r.Title == title) texts.push_back(r.Text);
    return texts;
}

}  // namespace parlor::test
