/*
 * Takes the booted game from the main menu into a column-sort level and finds its HUD by searching
 * the loaded scenes. Launch() comes first, then StartColumnSort(). The lookups cache nothing, so a
 * call reflects the scenes loaded at that moment. Manager() starts from Hud() and copes with its
 * absence, while HudPresenter() and HudSettingsButton() dereference it and need a HUD to be there.
 */
#include "support/HudBootFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AnalyticsJournal.h"

namespace parlor::test {

void HudBootTest::Launch() {
    Build();
    // A failed ASSERT returns from Launch() only: the settling ticks are skipped, but the calling
    // test carries on.
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
}

void HudBootTest::StartColumnSort(int levelIndex) {
    Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex = levelIndex;
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ColumnSort);
    // The change is not awaited; the ticks below carry it forward.
    Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
    // The order of the conditions matters: Hud() and Manager() are null until the scene is loaded,
    // and the short circuit keeps them from being dereferenced before that.
    ASSERT_TRUE(TickUntil(
        [this] { return Hud() && Hud()->IsShown() && Manager() && !Manager()->IsLaunchingGame() && Manager()->IsUiClickAllowed(); }));
}

IUiManagerService& HudBootTest::Screens() { return Find<IUiManagerService>(); }

std::shared_ptr<GameMetaModelContainer> HudBootTest::Meta() {
    return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
}

GameMenuScreen* HudBootTest::Hud() {
    // Scenes without the root object, or with no menu screen under it, are passed over; the first
    // match wins.
    for (engine::Scene* scene : engine->Scenes().LoadedScenes())
        if (auto* root = scene->Find(GameStateScenes::RootName))
            if (auto* hud = root->GetComponentInChildren<GameMenuScreen>(true)) return hud;
    return nullptr;
}

GameMenuScreenPresenter& HudBootTest::HudPresenter() { return ServiceLocatorExtensions::GetService<GameMenuScreenPresenter>(*Hud()); }

columnsort::ColumnSortGameManager* HudBootTest::Manager() {
    GameMenuScreen* hud = Hud();
    // The installer sits exactly two levels above the HUD's object, so moving the HUD in the
    // hierarchy breaks this lookup.
    auto* installer = hud ? hud->GetGameObject().Parent()->Parent()->GetComponent<columnsort::ColumnSortGameInstaller>() : nullptr;
    return installer ? installer->Manager() : nullptr;
}

UiButton* HudBootTest::HudSettingsButton() {
    for (auto* id : Hud()->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (id->Id().Id == GameMenuScreen::SettingsButtonId) return id->GetGameObject().GetComponent<UiButton>();
    return nullptr;
}

bool HudBootTest::LevelPlaying() { return Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value(); }

std::vector<nlohmann::json> HudBootTest::Journal(const std::string& name, bool typed) {
    std::vector<nlohmann::json> found;
    for (nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
        // The presence of "record" tells the two kinds apart: with typed true,
        // {"name":"a","record":{}} is kept and {"name":"a"} skipped, and with false the reverse.
        // is_object() goes first because value() throws on anything else.
        if (event.is_object() && event.value("name", "") == name && event.contains("record") == typed) found.push_back(event);
    }
    return found;
}

}  // namespace parlor::test
