/*
 * Tells the framework's services about the game's own types: configs, save containers, states,
 * levels, templates, screens, playable games and booster commands. Apply is the hub: for each
 * service found in the composition it attaches a callback that runs the matching Register method
 * on that service. The scenes are the exception, as RegisterScenes is not attached by Apply and
 * takes the engine's scene registry directly. Several lists have to agree with each other: a
 * screen needs its template, and a playable game needs its scene.
 */
#include "Game/GameRegistrations.h"

#include "Contexts/ServiceComposition.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Game/Containers/GameModelContainerTypes.h"
#include "Game/Core/GameConfigTypes.h"
#include "Game/Core/GameLevelTypes.h"
#include "Game/Core/Tutorial/TutorialItemPictures.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ClosetSort/ClosetSortScene.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortPopUpContent.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"
#include "Game/Minigames/TileSort/TileSortScene.h"
#include "Game/Minigames/TileSort/Views/TileSortViewTemplates.h"
#include "Game/Minigames/TileSort/Views/Effects/TornadoBoosterUiEffectWidget.h"
#include "Game/Minigames/TableSort/TableSortScene.h"
#include "Game/Minigames/TableSort/Views/TableSortViewTemplates.h"
#include "Game/Minigames/ColumnSort/ColumnSortScene.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortPopUpContent.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtScene.h"
#include "Game/Minigames/ColumnSortExt/Widgets/ColumnSortExtWidgetTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortBoosterCommands.h"
#include "Game/Minigames/TripleMatch/Extensions/TRMBoosterCommands.h"
// Capture cat.
#include "Game/Minigames/CaptureCat/CaptureCatScene.h"
#include "Game/Minigames/CaptureCat/Extensions/CaptureCatBoosterCommands.h"
#include "Game/Minigames/CaptureCat/Views/CtcPopUpContent.h"
// Arrows away.
#include "Game/Minigames/ArrowsAway/ArrowsAwayScene.h"
#include "Game/Minigames/ArrowsAway/Extensions/ARABoosterCommands.h"
#include "Game/Minigames/TripleMatch/TripleMatchScene.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMFreezeBoosterUiEffectWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMPopUpContent.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "Game/Minigames/LiquidSort/LiquidSortScene.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Main/GameDataProviders.h"
#include "Game/Modules/Main/GameSingletonConfigs.h"
#include "Game/Modules/Main/GameStates.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/PopUps/JoinFacebookPopUpView.h"
#include "Ui/PopUps/RecipySelectionPopUpView.h"
#include "Ui/PopUps/BuyBoosterPopUpView.h"
#include "Ui/PopUps/ErrorPopUpView.h"
#include "Ui/PopUps/LevelEndPopUps.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/PopUps/NewRecipePopUpView.h"
#include "Ui/PopUps/DayCompletedPopUpView.h"
#include "Ui/Components/SceneViews/ChefView.h"
#include "Ui/Components/SceneViews/DailyView.h"
#include "Ui/Components/SceneViews/GameProgressView.h"
#include "Ui/PopUps/PopUpView.h"
#include "Ui/PopUps/Framework/FrameworkPopupTemplates.h"
#include "Ui/PopUps/RateUsPopUpView.h"
#include "Ui/PopUps/ShopPopUpView.h"
#include "Ui/PopUps/StartMinigamePopUpView.h"
#include "Ui/Components/Swidget/SwidgetView.h"
#include "Ui/PopUps/Settings/GameMenuSettingsListView.h"
#include "Ui/PopUps/Settings/GameMenuSettingsPopUp.h"
#include "Ui/PopUps/Settings/MainMenuSettingsPopUp.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

// The config types go into the service's type registry, while the singleton references are set on
// the service itself. A new kind of config is therefore added in GameConfigTypes, and a new
// singleton in GameSingletonConfigs, with no change here.
void GameRegistrations::RegisterConfigs(ConfigService& configs) {
    GameConfigTypes::Register(configs.Types());
    configs.SetSingletonConfigRefs(GameSingletonConfigs::Refs());
}

// Fills the service's own type registry in place, so the container types are listed in
// GameModelContainerTypes and not here.
void GameRegistrations::RegisterContainers(ModelContainerService& containers) {
    GameModelContainerTypes::RegisterAll(containers.ContainerTypes());
}

// Hands over the function and creates no state yet; the service calls it when it needs one.
void GameRegistrations::RegisterGameStates(GameStateService& gameStates) { gameStates.SetStateFactory(&GameStates::Create); }

// Works like RegisterContainers, on the registry of level types.
void GameRegistrations::RegisterLevelTypes(JsonConfigService& levels) { GameLevelTypes::RegisterAll(levels.LevelTypes()); }

// Fills the engine's template registry with the parts of each game first, then with the shared
// popups, widgets and menus. A template only becomes a screen that can be opened by id once
// RegisterScreens, or LevelEndPopUps for its own popups, pairs its key with an id. A new popup
// therefore usually needs a line in both places.
void GameRegistrations::RegisterTemplates(engine::TemplateRegistry& templates) {
    TutorialView::RegisterTemplate(templates);
    GameItemTutorialView::RegisterTemplate(templates);
    TutorialItemPictures::Register(templates);
    columnsort::ColumnSortViewTemplates::Register(templates);
    closetsort::ClosetSortViewTemplates::Register(templates);
    tilesort::TileSortViewTemplates::Register(templates);
    // These two booster effects are registered one by one, beside the template sets of their games
    // and not through them.
    tilesort::TornadoBoosterUiEffectWidget::RegisterTemplate(templates);
    triplematch::TRMFreezeBoosterUiEffectWidget::RegisterTemplate(templates);
    tablesort::TableSortViewTemplates::Register(templates);
    columnsortext::ColumnSortExtWidgetTemplates::Register(templates);
    // The extended column sort registers from two classes, its widget templates and its scene;
    // liquid sort does so from three. Leaving one out would leave its game with only part of its
    // templates.
    columnsortext::ColumnSortExtScene::RegisterTemplates(templates);
    triplematch::TRMViewTemplates::Register(templates);
    liquidsort::BottleTemplates::Register(templates);
    liquidsort::LiquidSortScene::RegisterTemplates(templates);
    liquidsort::LiquidSortWidgetTemplates::Register(templates);
    triplematch::TRMFieldTemplates::Register(templates);
    // For these two games the scene class is the one that registers templates here, and the same
    // class registers the scene itself in RegisterScenes.
    capturecat::CaptureCatScene::RegisterTemplates(templates);
    arrowsaway::ArrowsAwayScene::RegisterTemplates(templates);
    LevelFlowPopUpView::RegisterTemplates(templates);
    RecipySelectionPopUpView::RegisterTemplate(templates);
    FrameworkPopupTemplates::Register(templates);
    // The braced list is evaluated from left to right before the call, so the games that use
    // Register here put their own content templates into the registry first and return the
    // description the popups need. Closet sort only returns its description. Liquid sort's is
    // written out in place: when a level fails with OutOfAttempts, the entry offers PlayOnContent
    // with the text "+1 bottle".
    LevelEndPopUps::RegisterTemplates(templates, {columnsort::ColumnSortPopUpContent::Register(templates),
                                                  closetsort::ClosetSortPopUpContent::Get(),
                                                  {MiniGameType::LiquidSort,
                                                   {{MiniGameType::LiquidSort, MiniGameFailReason::OutOfAttempts,
                                                     liquidsort::LiquidSortWidgetTemplates::PlayOnContent, "+1 bottle"}}},
                                                  triplematch::TRMPopUpContent::Register(templates),
                                                  capturecat::CtcPopUpContent::Register(templates)});
    // From here on the templates belong to the menus and popups around the games, not to a single
    // game.
    MetaWidgetTemplates::Register(templates);
    LevelWinTemplates::Register(templates);
    PopUpView::RegisterTemplate(templates);
    ErrorPopUpView::RegisterTemplate(templates);
    BuyBoosterPopUpView::RegisterTemplate(templates);
    BoosterButtonWidget::RegisterTemplate(templates);
    BoosterConfirmationUiWidget::RegisterTemplate(templates);
    ObjectiveItemView::RegisterTemplate(templates);
    AreYouSurePopUpView::RegisterTemplate(templates);
    JoinFacebookPopUpView::RegisterTemplate(templates);
    RateUsPopUpView::RegisterTemplate(templates);
    ShopPopUpView::RegisterTemplate(templates);
    LevelGoalsPopUpView::RegisterTemplate(templates);
    StartMinigamePopUpView::RegisterTemplate(templates);
    NewRecipePopUpView::RegisterTemplate(templates);
    DailyView::RegisterTemplate(templates);
    GameProgressView::RegisterTemplate(templates);
    ChefView::RegisterTemplate(templates);
    DayCompletedPopUpView::RegisterTemplate(templates);
    MainMenuSettingsPopUp::RegisterTemplate(templates);
    GameMenuSettingsPopUp::RegisterTemplate(templates);
    GameMenuSettingsListView::RegisterTemplate(templates);
    // The two last entries use the plural RegisterTemplates, each covering its own set from one
    // class.
    SwidgetView::RegisterTemplates(templates);
    GameMenuScreen::RegisterTemplates(templates);
}

// Pairs each screen id with the key of a template, both as plain values, so nothing is looked up
// or created here. Every view named below is also registered in RegisterTemplates; an id whose key
// was missing there would have no template to open.
void GameRegistrations::RegisterScreens(IUiManagerService& screens) {
    screens.RegisterWindowPrefab(ScreenIds::GameItemTutorialPopUp, GameItemTutorialView::TemplateKey);
    // The popups at the end of a level keep their ids and keys in their own class, which also
    // registered their templates, so they are not listed one by one.
    LevelEndPopUps::RegisterScreens(screens);
    screens.RegisterWindowPrefab(ScreenIds::PopUp, PopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::ErrorPopUp, ErrorPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::BuyBoosterPopUp, BuyBoosterPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::AreYouSurePopUp, AreYouSurePopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::JoinFacebookPopUp, JoinFacebookPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::RecipySelectionPopUp, RecipySelectionPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::RateUsPopUp, RateUsPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::ShopPopUp, ShopPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LevelGoalsPopUp, LevelGoalsPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::StartMinigamePopUp, StartMinigamePopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::NewRecipyPopUp, NewRecipePopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::DayCompletedPopUp, DayCompletedPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::MainMenuSettingsPopUp, MainMenuSettingsPopUp::TemplateKey);
    // The settings inside a game have two separate ids with different templates: this one for the
    // popup, and the next for the list view.
    screens.RegisterWindowPrefab(ScreenIds::GameMenuSettingsPopUp, GameMenuSettingsPopUp::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::GameMenuSettingsScreen, GameMenuSettingsListView::TemplateKey);
}

// The nine games here are the same nine, in the same order, as in RegisterScenes. A game added to
// only one of the two lists would either be offered without a scene or have a scene that is never
// offered.
void GameRegistrations::RegisterPlayableGames(PlayableMiniGamesService& playable) {
    // Each game adds itself here beside its scene in RegisterScenes.
    playable.Add(MiniGameType::ColumnSort, "Column sort");
    playable.Add(MiniGameType::ClosetSort, "Closet sort");
    playable.Add(MiniGameType::TileSort, "Tile sort");
    playable.Add(MiniGameType::ColumnSortExt, "Extended column sort");
    playable.Add(MiniGameType::LiquidSort, "Liquid sort");
    playable.Add(MiniGameType::TableSort, "Table sort");
    playable.Add(MiniGameType::TripleMatch, "Triple match");
    playable.Add(MiniGameType::CaptureCat, "Capture cat");
    playable.Add(MiniGameType::ArrowsAway, "Arrows away");
}

// Apply does not reach this method, since the scene registry belongs to the engine and is not one
// of the composed services. Whoever sets up the engine's scenes has to call it separately.
void GameRegistrations::RegisterScenes(engine::SceneRegistry& scenes) {
    columnsort::ColumnSortScene::Register(scenes);
    closetsort::ClosetSortScene::Register(scenes);
    tilesort::TileSortScene::Register(scenes);
    columnsortext::ColumnSortExtScene::Register(scenes);
    liquidsort::LiquidSortScene::Register(scenes);
    tablesort::TableSortScene::Register(scenes);
    triplematch::TripleMatchScene::Register(scenes);
    capturecat::CaptureCatScene::Register(scenes);
    arrowsaway::ArrowsAwayScene::Register(scenes);
}

// Only four of the nine games add commands through the dispatch service. A game with no line here
// has no commands registered from this place.
void GameRegistrations::RegisterBoosterCommands(BoosterDispatchService& dispatch) {
    liquidsort::LiquidSortBoosterCommands::Register(dispatch);
    triplematch::TRMBoosterCommands::Register(dispatch);
    capturecat::CaptureCatBoosterCommands::Register(dispatch);
    arrowsaway::ARABoosterCommands::Register(dispatch);
}

// Each call returns what GameDataProviders creates, as a shared pointer that the caller holds.
std::shared_ptr<VTDataProviderCollection> GameRegistrations::CreateDataProviders() { return GameDataProviders::Create(); }

// Each step is guarded by Contains, so a composition with only some of the services, such as a
// small test fixture, can be passed in without configuring something it lacks. The price is that
// an absent service is skipped silently, so this has to run after the services have been added.
void GameRegistrations::Apply(ServiceComposition& composition) {
    if (composition.Contains<ConfigService>()) composition.Configure<ConfigService>(&RegisterConfigs);
    if (composition.Contains<ModelContainerService>()) composition.Configure<ModelContainerService>(&RegisterContainers);
    if (composition.Contains<GameStateService>()) composition.Configure<GameStateService>(&RegisterGameStates);
    if (composition.Contains<JsonConfigService>()) composition.Configure<JsonConfigService>(&RegisterLevelTypes);
    // The templates do not live in the factory: they go into the registry of the engine that the
    // factory's object belongs to. That engine can only be reached from the service itself, so the
    // lookup waits inside the callback.
    if (composition.Contains<PrefabFactoryService>())
        composition.Configure<PrefabFactoryService>(
            [](PrefabFactoryService& factory) { RegisterTemplates(factory.GetGameObject().GetEngine().Templates()); });
    // RegisterScreens works on the interface, so the lambda passes the concrete service on as one.
    if (composition.Contains<UiManagerServiceService>())
        composition.Configure<UiManagerServiceService>([](UiManagerServiceService& screens) { RegisterScreens(screens); });
    // The guard keeps the list of games optional: without this service the scenes can still be
    // registered, because they take a separate route.
    if (composition.Contains<PlayableMiniGamesService>())
        composition.Configure<PlayableMiniGamesService>(&RegisterPlayableGames);
    if (composition.Contains<BoosterDispatchService>())
        composition.Configure<BoosterDispatchService>(&RegisterBoosterCommands);
    // This one is unguarded because it is set on the composition and not on a service. The
    // function is passed, not its result, so no providers are created until the composition calls
    // it.
    composition.SetDataProviders(&CreateDataProviders);
}

}  // namespace parlor
