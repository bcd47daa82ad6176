#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableSortBoardText.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/Common/IMatchAudio.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"
#include "Game/Minigames/TableSort/Managers/IdleAnimationManager.h"
#include "Game/Minigames/TableSort/Managers/ItemSelectionManager.h"
#include "Game/Minigames/TableSort/Managers/LayoutManager.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortExtraSpaceManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameInstaller.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLastCellHintTutorialHandler.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialViewManager.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"
#include "Game/Minigames/TableSort/Views/HiddenBoardItemView.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Game/Minigames/TableSort/Views/SpawnerItemView.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Utilities/MainThreadHelper.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "support/FixtureGameTest.h"
#include "support/FrameShot.h"
#include "engine/world/Tilemap.h"
#include "support/AnalyticsJournal.h"

namespace parlor::tablesort {
namespace {

// The shipped game booted to its main menu; table sort started from its card.
class TableSortPlayTest : public test::FixtureGameTest {
protected:
    TableSortGameInstaller* Installer() { return SceneRootComponent<TableSortGameInstaller>(); }
    ServiceLocator& Scene() { return ServiceLocator::ForScene(Installer()->GetGameObject().GetScene()); }
    TableSortGameManager& Game() { return *dynamic_cast<TableSortGameManager*>(Installer()->GameManager()); }
    TableSortView& View() { return *Scene().Get<TableSortGameViewManager>().View(); }
    TableSortElementsView& Elements() { return *View().ElementsView(); }
    TableSortLevel& Model() { return *Game().Model(); }
    template <class T = TableSortItemViewBase>
    T* CellView(Vector2Int position) {
        return dynamic_cast<T*>(Elements().GetCellView(position));
    }
    // A tap on the cell's view as the player's pointer gives it; false when it has none.
    bool Tap(Vector2Int position) {
        TableSortItemViewBase* view = CellView(position);
        if (auto* box = dynamic_cast<HiddenBoardItemView*>(view); box && box->Item()) view = box->Item();
        if (!view) return false;
        engine::PointerEventData data;
        view->OnPointerDown(data);
        view->OnPointerUp(data);
        return true;
    }
    // The journalled analytics lines from `from` on: (name, fields or record).
    std::vector<std::pair<std::string, nlohmann::json>> Records(std::size_t from = 0) {
        MainThreadHelper::Instance().Update();
        std::vector<std::pair<std::string, nlohmann::json>> lines;
        std::size_t i = 0;
        for (nlohmann::json& record : ::parlor::test::JournalLines(data.Root())) {
            if (i++ < from) continue;
            const std::string name = record.value("name", "");
            lines.emplace_back(name, name == "GameElementTouched" ? record["record"] : record["fields"]);
        }
        return lines;
    }
    std::size_t JournalSize() {
        MainThreadHelper::Instance().Update();
        return ::parlor::test::JournalLines(data.Root()).size();
    }
    bool IsEmpty(Vector2Int position) {
        const CellModel* cell = nullptr;
        return static_cast<const TableSortLevel&>(Model()).TryGetCell(position, cell) && cell->Type() == BoardElementType::Empty;
    }
    // `levelIndex` in the shipped sequence.
    void StartFromTheMenu(int levelIndex = 0) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetMinigameProgression(MiniGameType::TableSort)->CurrentLevelIndex =
            levelIndex;
        ASSERT_TRUE(PlayFromCard(MiniGameType::TableSort));
        ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_TableSort) && Installer() && Game().Model(); }));
        ASSERT_TRUE(SkipLevelGoals());
        CloseExplanations();
        ASSERT_TRUE(TickUntil([this] { return !Game().IsLaunchingGame(); }));
    }
    // Another board under the same manager, as a replay launches one.
    void Launch(const std::vector<std::string>& rows, const std::vector<std::string>& queues = {}) {
        auto level = std::make_shared<TableSortLevelData>(boardtext::Level(rows, queues));
        Game().TearDownLevel();
        Scene().Get<TableSortGameViewManager>().CreateView();
        for (IViewDependant* dependant : {static_cast<IViewDependant*>(&Scene().Get<ItemSelectionManager>()),
                                          static_cast<IViewDependant*>(&Scene().Get<GameBoardManager>())})
            dependant->OnViewChanged();
        Game().ConfigureLevelData(level, false);
        Game().LaunchGame().Forget();
        ASSERT_TRUE(SkipLevelGoals());
        CloseExplanations();
        ASSERT_TRUE(TickUntil([this] { return !Game().IsLaunchingGame(); }));
    }
    TutorialViewManagerBase& Tutorial() { return Scene().Get<TutorialViewManagerBase>(); }
    // The one-time explanation's button, by the id play scripts tap; null while none is open.
    UiButton* ExplanationButton() {
        UiScreen* view = PopUp(ScreenIds::GameItemTutorialPopUp);
        return view && view->IsShown() ? Button(*view, true) : nullptr;
    }
    // Closes each explanation the launch shows, once its button has woken (a second); the headers
    // seen, and the bubble text under each, in order.
    std::vector<std::string> explanations;
    void CloseExplanations() {
        std::vector<std::string>& seen = explanations;
        seen.clear();
        for (int i = 0; i < 4; ++i) {
            TickUntil([this] { return ExplanationButton() != nullptr || !Game().IsLaunchingGame(); });
            if (!ExplanationButton()) break;
            for (auto* text : PopUp(ScreenIds::GameItemTutorialPopUp)->GetGameObject().GetComponentsInChildren<engine::Text>())
                if (text->GetGameObject().ActiveInHierarchy() && (text->GetText() == "Mystery boxes" || text->GetText() == "Dispensers"))
                    seen.push_back(text->GetText());
            Tick(150);
            ExplanationButton()->InvokeClick();
            TickUntil([this] { return ExplanationButton() == nullptr; });
            if (engine::Text* bubble = Tutorial().View() ? Tutorial().View()->BubbleText() : nullptr) seen.push_back(bubble->GetText());
        }
    }
    // Shown: the tutorial's object active and its view faded in.
    bool BubbleShown() {
        TutorialView* view = Tutorial().View();
        return Tutorial().GetGameObject().ActiveInHierarchy() && view && view->View() && view->View()->Alpha() > 0.99f;
    }
};

TEST_F(TableSortPlayTest, TheMenusButtonStartsTheFirstShippedLevelWhichTapsOnItsCellsWin) {
    StartFromTheMenu();
    ASSERT_NE(Game().LevelData(), nullptr);
    EXPECT_EQ(Game().LevelData()->LevelGuid().ToString('D'), "c7a50000-0000-4000-8000-000000000001");

    // The services in their order; the path finder and the sounds registered beside them.
    const std::vector<IInitializableWithContextService*>& services = Installer()->Services();
    const std::vector<const std::type_info*> order = {&typeid(TableSortGameViewManager), &typeid(GameBoardManager), &typeid(GamePanelManager), &typeid(TableSortExtraSpaceManager),
                                                      &typeid(ItemSelectionManager),     &typeid(IdleAnimationManager), &typeid(CameraManager),
                                                      &typeid(LayoutManager),            &typeid(TableSortGameManager)};
    ASSERT_EQ(services.size(), order.size() + 1) << "the tutorial first";
    EXPECT_NE(dynamic_cast<TutorialViewManagerBase*>(services[0]), nullptr);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const IInitializableWithContextService& service = *services[i + 1];
        EXPECT_EQ(typeid(service), *order[i]) << i;
    }
    EXPECT_NE(Scene().TryGet<PathFinderManager>(), nullptr);
    EXPECT_EQ(&Scene().Get<IMatchAudio>(), static_cast<IMatchAudio*>(&Scene().Get<TableSortAudioPresenter>()));
    EXPECT_FLOAT_EQ(Scene().Get<CameraManager>().WidthOffset(), 0.8f);

    // The tutorial lets only the hand's cell through; the others are not even reported.
    ASSERT_TRUE(Tap({1, 2}));
    EXPECT_EQ(Scene().Get<ItemSelectionManager>().TouchNumber(), 0);
    EXPECT_FALSE(IsEmpty({1, 2}));
    ASSERT_TRUE(Tap({0, 2}));
    EXPECT_TRUE(IsEmpty({0, 2})) << "the model changed at the tap";
    EXPECT_EQ(Model().PanelTotal(), 1);
    EXPECT_EQ(Game().PendingAddedToTrayCount(), 1);
    EXPECT_EQ(CellView({0, 2}), nullptr) << "the view left the board at once";
    TickUntil([] { return false; }, 30);
    ASSERT_TRUE(Tap({2, 2}));
    TickUntil([] { return false; }, 30);
    ASSERT_TRUE(Tap({2, 1}));
    EXPECT_EQ(Model().PanelTotal(), 0) << "three blues leave the counts at the tap";
    TickUntil([] { return false; }, 30);

    // The rest as fast as taps come: each tap sees the cells the last one emptied.
    for (const Vector2Int cell : {Vector2Int{1, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})
        ASSERT_TRUE(Tap(cell)) << cell.x << "," << cell.y;
    EXPECT_FALSE(Model().IsLevelSolved());
    ASSERT_TRUE(Tap({2, 0}));
    EXPECT_TRUE(Model().IsLevelSolved()) << "solved at the last tap";
    EXPECT_GT(Game().PendingAddedToTrayCount(), 0);
    EXPECT_FALSE(Game().HasTriggeredWinOrLose()) << "the verdict waits for the last muffin on its way";
    ASSERT_TRUE(LeaveWinPopup(true)) << "the reward popup's next button";
    EXPECT_EQ(Game().PendingAddedToTrayCount(), 0);
    EXPECT_EQ(ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetLevelIndex(MiniGameType::TableSort), 1);
}

// The shipped levels all name frame 0, which the scene's board draws around each board's own
// outline: every piece the generator gives for the first level's floor is on the board.
TEST_F(TableSortPlayTest, TheShippedBoardIsDrawnInsideTheFrameItsOutlineGives) {
    StartFromTheMenu();
    TableSortBoardView& board = *View().BoardView();
    EXPECT_EQ(Game().LevelData()->FrameId, 0);
    const LevelFrameScriptable design = TableSortBoardView::GenerateFrame(Model());
    ASSERT_FALSE(design.frame.empty());
    for (const FrameData& piece : design.frame) EXPECT_EQ(board.GetTile(piece.pos), piece.tile) << piece.pos.x << "," << piece.pos.y;
    ASSERT_NE(board.TrimMap(), nullptr);
    EXPECT_GT(board.TrimMap()->TileCount(), static_cast<int>(design.frame.size()));
    test::FrameShot(*engine, "table_sort_frame.png");
}

TEST_F(TableSortPlayTest, NeighboursRefillOrOpenAndThePanelDecidesTheLevel) {
    StartFromTheMenu();

    // Two dispensers beside the leaving red both deliver; the box by the exit stays shut.
    Launch({"vrv", "...", "U.."}, {"g", "y"});
    ASSERT_TRUE(Tap({1, 0}));
    EXPECT_EQ(Scene().Get<ItemSelectionManager>().TouchNumber(), 1);
    for (const Vector2Int target : {Vector2Int{0, 1}, Vector2Int{2, 1}}) {
        const CellModel* cell = nullptr;
        ASSERT_TRUE(static_cast<const TableSortLevel&>(Model()).TryGetCell(target, cell));
        EXPECT_EQ(cell->Type(), BoardElementType::Item);
        EXPECT_TRUE(cell->IsClickable()) << "tappable at once";
    }
    EXPECT_EQ(Model().Items().at({0, 2})->Type(), BoardElementType::HiddenItem) << "no flood fill after a delivery";
    EXPECT_EQ(CellView<SpawnerItemView>({0, 0})->Count(), 0);
    ASSERT_NE(CellView<SpawnerItemView>({0, 0})->_counter.Get(), nullptr);
    EXPECT_EQ(CellView<SpawnerItemView>({0, 0})->_counter->GetText(), "0") << "the drawn counter follows the count";
    EXPECT_EQ(CellView<SpawnerItemView>({0, 0})->Triggers(), (std::vector<std::string>{"Spawn", "Close"}));
    MuffinItemView* delivered = CellView<MuffinItemView>({0, 1});
    ASSERT_NE(delivered, nullptr);
    const engine::Vector3 dispenser = Scene().Get<GameBoardManager>().GetCellPosition({0, 0});
    const engine::Vector3 own = Scene().Get<GameBoardManager>().GetCellPosition({0, 1});
    TickUntil([] { return false; }, 5);
    EXPECT_FLOAT_EQ(delivered->GetTransform().Position().y, dispenser.y) << "it waits 0.1 s in its dispenser";
    TickUntil([] { return false; }, 8);
    EXPECT_FLOAT_EQ(delivered->GetTransform().Position().y, own.y) << "and moves in over 0.1 s";

    // The new green leaves; nothing refills: the box in reach of the exit opens into its blue.
    ASSERT_TRUE(Tap({0, 1}));
    EXPECT_EQ(Model().Items().at({0, 2})->Type(), BoardElementType::Item);
    EXPECT_TRUE(Model().Items().at({0, 2})->IsClickable());
    auto* box = CellView<HiddenBoardItemView>({0, 2});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LastTrigger(), "Explode");
    EXPECT_FALSE(box->ShowsItem());
    TickUntil([box] { return box->ShowsItem(); }, 20);
    EXPECT_TRUE(box->ShowsItem()) << "the muffin shows a quarter second after the burst";

    // A covered muffin shakes towards its free side and is refused; a marked one whose way a
    // refill closed is refused too.
    Launch({"r.<", "#.u"}, {"g"});
    const int touches = Scene().Get<ItemSelectionManager>().TouchNumber();
    ASSERT_TRUE(Tap({2, 1}));
    EXPECT_TRUE(Model().Items().at({0, 0})->IsClickable()) << "still marked";
    ASSERT_TRUE(Tap({0, 0}));
    EXPECT_FALSE(IsEmpty({0, 0})) << "its way out closed when the dispenser refilled";
    EXPECT_EQ(Model().PanelTotal(), 1);
    EXPECT_EQ(Scene().Get<ItemSelectionManager>().TouchNumber(), touches + 2) << "reported as refused";
    EXPECT_EQ(CellView<MuffinItemView>({0, 0})->LastWrongClick(), (std::pair<bool, bool>{false, true}));
    // A position without a cell: nothing happens and nothing is reported.
    Scene().Get<ItemSelectionManager>().HandleCellClicked({0, 5}, nullptr);
    EXPECT_EQ(Scene().Get<ItemSelectionManager>().TouchNumber(), touches + 2);

    // A W × H board of 7 × 9: the tray, panel and board where the layout puts them.
    std::vector<std::string> tall(9, ".......");
    tall[8] = "rrr....";
    Launch(tall);
    EXPECT_EQ(View().Tray()->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(View().Tray()->GetTransform().LocalPosition().y, -5);
    EXPECT_FLOAT_EQ(View().Board()->GetTransform().LocalPosition().x, -3.5f);
    EXPECT_FLOAT_EQ(View().Board()->GetTransform().LocalPosition().y, 4.5f);
    EXPECT_FLOAT_EQ(View().Panel()->GetTransform().LocalPosition().y, 4.5f);
    // The background covers the camera's view.
    CameraManager& camera = Scene().Get<CameraManager>();
    engine::SpriteRenderer* bg = Installer()->_bg.Get();
    ASSERT_NE(bg, nullptr);
    const engine::Vector3 centre = bg->GetTransform().Position();
    const engine::Vector3 scale = bg->GetTransform().LossyScale();
    EXPECT_LE(centre.y - scale.y * bg->Size().y / 2, -camera.CameraSize() + 1e-3f);
    EXPECT_GE(centre.y + scale.y * bg->Size().y / 2, camera.CameraSize() - 1e-3f);
    EXPECT_GE(scale.x * bg->Size().x, camera.CameraWidth() - 1e-3f);

    // Extra space: of four resting muffins the three rightmost go to the pool, left to right; a
    // pooled one taps back by its index, and the one after it moves down to that index.
    Launch({"obgu"});
    for (int x = 0; x < 4; ++x) ASSERT_TRUE(Tap({x, 0}));
    TableSortExtraSpaceManager& extra = Scene().Get<TableSortExtraSpaceManager>();
    ASSERT_TRUE(TickUntil([this] {
        const auto& slots = View().TrayView()->Slots().Slots();
        return slots.size() == 4 && std::ranges::all_of(slots, [](const auto& s) { return s.State == TrayCellState::InTray; });
    }));
    EXPECT_TRUE(extra.CanApply());
    extra.ApplyAsync().Forget();
    EXPECT_EQ(Model().ExtraPool().size(), 3u);
    EXPECT_EQ(Model().PanelTotal(), 1);
    TableSortPoolView& pool = *View().PoolView();
    EXPECT_EQ(pool.Count(), 1) << "the first at once, the next a frame later";
    EXPECT_FALSE(pool.EffectPlayed());
    TickUntil([] { return false; }, 11);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(pool.EffectPlayed());
    const auto pooledKind = [&pool](int i) { return dynamic_cast<MuffinItemView*>(pool.GetCellView(i)->View())->Kind().Color; };
    EXPECT_EQ(pooledKind(0), ItemColor::Brown);
    EXPECT_EQ(pooledKind(2), ItemColor::Blue);
    TableSortTrayCellView* third = pool.GetCellView(2);
    Scene().Get<ItemSelectionManager>().HandleCellClicked({1, 0}, pool.GetCellView(1)->View());
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.GetCellView(1), third);
    EXPECT_EQ(third->View()->Position(), (Vector2Int{1, 0}));

    // The seventh muffin that completes a set drops the panel to four.
    Launch({"obguuruo"});
    for (int x = 0; x < 7; ++x) ASSERT_TRUE(Tap({x, 0}));
    EXPECT_EQ(Model().PanelTotal(), 4);
    EXPECT_TRUE(Model().CanPlay());

    // The seventh that completes nothing fails the level at the tap; later taps are ignored, and
    // the loss starts at its arrival although others are still on their way.
    Launch({"obgupyro", "........"});
    for (int x = 0; x < 7; ++x) ASSERT_TRUE(Tap({x, 0}));
    EXPECT_TRUE(Model().IsLevelFailed());
    const int before = Scene().Get<ItemSelectionManager>().TouchNumber();
    ASSERT_TRUE(Tap({7, 0}));
    EXPECT_EQ(Scene().Get<ItemSelectionManager>().TouchNumber(), before);
    EXPECT_FALSE(IsEmpty({7, 0}));
    EXPECT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; })) << "the play-on offer";
}

// The extra pool takes only what the model parks: resting muffins, never those of a three the
// model has already matched (its third still walking), and never from an empty panel.
TEST_F(TableSortPlayTest, ExtraSpaceParksWhatTheModelParksAndEveryThirdMuffinStillMerges) {
    StartFromTheMenu();
    TableSortExtraSpaceManager& extra = Scene().Get<TableSortExtraSpaceManager>();
    const auto settled = [this](std::size_t count) {
        return TickUntil([this, count] {
            const auto& slots = View().TrayView()->Slots().Slots();
            return slots.size() == count && std::ranges::all_of(slots, [](const auto& s) { return s.State == TrayCellState::InTray; });
        });
    };
    const auto pooled = [this] {
        std::string kinds;
        for (const ItemDataDto& kind : Model().ExtraPool()) kinds += kind.Color == ItemColor::Blue ? 'u' : kind.Color == ItemColor::Orange ? 'o' : '?';
        return kinds;
    };
    const ItemDataDto blue{ItemType::Cupcake, ItemColor::Blue};

    struct Case {
        const char* name;
        const char* row;
        int restingTaps;    // tapped first and left to land
        int walkingTaps;    // tapped just before the booster
        bool canApply;
        const char* parked;
        int panelTotalAfter;
        std::size_t slotsAtTheEnd;
    };
    const Case cases[] = {
        {"the fault: two resting blue, the third walking", "uuou", 3, 1, true, "o", 0, 0},
        {"nothing else rests", "uuu", 2, 1, false, "", 0, 0},
        {"empty panel", "uuo", 0, 0, false, "", 0, 0},
        {"an arriving muffin stays", "uoou", 2, 1, true, "uo", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch({c.row});
        int x = 0;
        for (; x < c.restingTaps; ++x) ASSERT_TRUE(Tap({x, 0}));
        ASSERT_TRUE(settled(static_cast<std::size_t>(c.restingTaps)));
        for (; x < c.restingTaps + c.walkingTaps; ++x) ASSERT_TRUE(Tap({x, 0}));
        EXPECT_EQ(extra.CanApply(), c.canApply);
        extra.ApplyAsync().Forget();
        EXPECT_EQ(pooled(), c.parked);
        EXPECT_EQ(Model().PanelTotal(), c.panelTotalAfter);
        TickUntil([] { return false; }, 150);
        EXPECT_EQ(View().PoolView()->Count(), static_cast<int>(Model().ExtraPool().size())) << "both pools aligned";
        EXPECT_EQ(View().TrayView()->Slots().Slots().size(), c.slotsAtTheEnd) << "every three merged";
    }

    // A full, failed panel takes it: the three rightmost resting go, four stay, the level goes on.
    Launch({"obgupyr", "......."});
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Tap({i, 0}));
    ASSERT_TRUE(Model().IsLevelFailed());
    ASSERT_TRUE(settled(7));
    EXPECT_TRUE(extra.CanApply());
    extra.ApplyAsync().Forget();
    EXPECT_EQ(Model().PanelTotal(), 4);
    EXPECT_FALSE(Model().IsLevelFailed());
    EXPECT_EQ(Model().ExtraPool().size(), 3u);
    EXPECT_EQ(Model().ExtraPool().front().Color, ItemColor::Purple) << "the leftmost chosen first";

    // A parked kind no longer counts: two more blue after one was parked make no three.
    Launch({"uuu"});
    ASSERT_TRUE(Tap({0, 0}));
    ASSERT_TRUE(settled(1));
    extra.ApplyAsync().Forget();
    ASSERT_TRUE(Tap({1, 0}));
    ASSERT_TRUE(Tap({2, 0}));
    EXPECT_EQ(Model().PanelCount(blue), 2);
    EXPECT_EQ(Model().PanelTotal(), 2);
    EXPECT_FALSE(Model().IsLevelSolved()) << "a muffin is parked";
}

// A full panel's play-on offer is the extra-space booster: paid, it parks three and play goes on.
TEST_F(TableSortPlayTest, AcceptingThePlayOnOfferAfterAFullPanelParksThreeAndPlayGoesOn) {
    StartFromTheMenu();
    GrantCoins(1000);
    Launch({"obgupyrr", "........"});
    for (int x = 0; x < 7; ++x) ASSERT_TRUE(Tap({x, 0}));
    ASSERT_TRUE(Model().IsLevelFailed());
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return Model().ExtraPool().size() == 3u; }));
    EXPECT_EQ(Model().PanelTotal(), 4);
    EXPECT_FALSE(Model().IsLevelFailed());
    ASSERT_TRUE(TickUntil([this] { return View().PoolView()->Count() == 3; }));
    EXPECT_FALSE(Game().HasTriggeredWinOrLose());
    ASSERT_TRUE(Tap({7, 0}));
    EXPECT_EQ(Model().PanelTotal(), 5) << "the parked red does not pair with the new one";
    EXPECT_EQ(Model().PanelCount({ItemType::Cupcake, ItemColor::Red}), 1);
}

// Every tap that reaches the board is one touch record, counted from 1 in the scene; a board
// tap adds its click entry and an accepted one its move; a pooled tap only its touch.
TEST_F(TableSortPlayTest, TapsAreReportedAsTouchesClicksAndMoves) {
    StartFromTheMenu();
    // Since a mark: the taps and moves the level keeps for its end report, then the touch records.
    struct Mark {
        std::size_t journal, clicks, moves;
    };
    const auto mark = [this] { return Mark{JournalSize(), LevelItemClicks().size(), LevelMoves().size()}; };
    Mark from = mark();
    const auto names = [this](const Mark& since, const std::vector<std::pair<std::string, nlohmann::json>>& records) {
        std::vector<std::string> kept;
        for (std::size_t i = since.clicks; i < LevelItemClicks().size(); ++i) kept.push_back("level_item_click");
        for (std::size_t i = since.moves; i < LevelMoves().size(); ++i) kept.push_back("level_move_done");
        for (const auto& [name, body] : records)
            if (name == "GameElementTouched") kept.push_back(name);
        return kept;
    };
    ASSERT_TRUE(Tap({0, 2})) << "the first level's hand cell";
    auto records = Records(from.journal);
    EXPECT_EQ(names(from, records), (std::vector<std::string>{"level_item_click", "level_move_done", "GameElementTouched"}));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().second["touch_number"], 1);
    EXPECT_EQ(records.back().second["outcome"], "completed");

    struct Case {
        const char* name;
        Vector2Int cell;
        std::vector<std::string> reported;
        bool isMovable, isPlayable;
        GameElementTouched::Outcome outcome;
    };
    Launch({"ru", "#o"});
    const Case cases[] = {
        {"a covered muffin is refused", {0, 0}, {"level_item_click", "GameElementTouched"}, true, false, GameElementTouched::Outcome::Rejected},
        {"ground is no item", {0, 1}, {"level_item_click", "GameElementTouched"}, false, false, GameElementTouched::Outcome::Rejected},
        {"a muffin in the exit row leaves", {1, 1}, {"level_item_click", "level_move_done", "GameElementTouched"}, true, true,
         GameElementTouched::Outcome::Completed},
    };
    int touch = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        from = mark();
        Scene().Get<ItemSelectionManager>().HandleCellClicked(c.cell, CellView(c.cell));
        records = Records(from.journal);
        ASSERT_EQ(names(from, records), c.reported);
        const nlohmann::json click = LevelItemClicks().back();
        EXPECT_EQ(click["position"], nlohmann::json({c.cell.x, c.cell.y}));
        EXPECT_EQ(click["is_movable"], c.isMovable);
        EXPECT_EQ(click["is_playable"], c.isPlayable);
        EXPECT_EQ(records.back().second["touch_number"], ++touch);
        EXPECT_EQ(records.back().second["outcome"], *GameElementTouched::WireString(c.outcome));
        EXPECT_EQ(records.back().second["cell_x"], c.cell.x);
    }

    // A pooled muffin: its touch alone, at its slot index and row 0.
    TickUntil([] { return false; }, 60);
    Scene().Get<TableSortExtraSpaceManager>().ApplyAsync().Forget();
    TickUntil([] { return false; }, 20);
    ASSERT_EQ(View().PoolView()->Count(), 1);
    from = mark();
    // Tapped as the player's pointer taps it: the pool passes the tap on.
    engine::PointerEventData pointer;
    View().PoolView()->GetCellView(0)->View()->OnPointerDown(pointer);
    View().PoolView()->GetCellView(0)->View()->OnPointerUp(pointer);
    records = Records(from.journal);
    ASSERT_EQ(names(from, records), (std::vector<std::string>{"GameElementTouched"}));
    EXPECT_EQ(records.back().second["touch_number"], ++touch);
    EXPECT_EQ(records.back().second["cell_x"], 0);
    EXPECT_EQ(records.back().second["cell_y"], 0);
}

// The first shipped level with boxes and dispensers explains both before it starts, pop-up then
// bubble each, once per player.
TEST_F(TableSortPlayTest, TheFirstLevelWithBoxesAndDispensersExplainsBothOnceBeforeItStarts) {
    StartFromTheMenu(12);
    const std::vector<std::string> expected = {"Mystery boxes", "Remove muffins next to mystery boxes to reveal what's inside.", "Dispensers",
                                               "Muffins come out of dispensers."};
    EXPECT_EQ(explanations, expected);
    for (const char* key : {"HiddenBoxPopUp", "HiddenBox", "SpawnerPopUp", "Spawner"}) EXPECT_TRUE(Tutorial().IsPassedTutorial(key)) << key;
    EXPECT_FALSE(Tutorial().IsPassedTutorial("LastCellHint")) << "stored only once it has shown";
    Launch({"vR", ".r"}, {"r"});
    EXPECT_TRUE(explanations.empty()) << "each once per player";
}

// The hand stands on the cell's own view with the overlay's hole just above it; the bubble one row
// above the topmost row that holds a view, in the middle column, above the board when that is row 0.
// The bubble stands a row above the row over the top one, clear of the top muffins.
TEST_F(TableSortPlayTest, TheHandStandsOnTheCellsViewAndTheBubbleClearsTheTopRow) {
    StartFromTheMenu();
    auto& tutorial = static_cast<TableSortTutorialViewManager&>(Tutorial());
    GameBoardManager& board = Scene().Get<GameBoardManager>();
    Launch({"....", ".r..", "u..o"});
    engine::Vector3 at;
    TutorialHighlightBounds bounds;
    ASSERT_TRUE(tutorial.TryGetHandPosition({1, 1, 0}, at, bounds));
    const engine::Vector3 view = CellView({1, 1})->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, view.x);
    EXPECT_FLOAT_EQ(at.y, view.y);
    EXPECT_FLOAT_EQ(bounds.center.x, view.x);
    EXPECT_FLOAT_EQ(bounds.center.y, view.y + 0.25f);
    EXPECT_FLOAT_EQ(bounds.size.x, 1.2f);
    EXPECT_FLOAT_EQ(bounds.size.y, 1.5f);
    EXPECT_FLOAT_EQ(bounds.size.z, 0);
    EXPECT_FALSE(tutorial.TryGetHandPosition({0, 0, 0}, at, bounds)) << "an empty cell has no view";
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(bounds.size.x, 0);

    struct Case {
        std::vector<std::string> rows;
        Vector2Int anchor;
    };
    const Case cases[] = {{{"....", ".r..", "u..o"}, {1, 0}}, {{"r.uo", "...."}, {1, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        Launch(c.rows);
        ASSERT_TRUE(tutorial.TryGetBubblePosition(BubbleTarget::Float, at));
        const engine::Vector3 expected = board.GetCellPosition(c.anchor);
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y + TableSortTutorialViewManager::BubbleRise);
    }
}

// The low-space warning: shown 16 frames after the panel settles at six, hidden by the next
// muffin setting off or after five seconds, and never again.
class TableSortLowSpaceTest : public TableSortPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(TableSortLowSpaceTest, TheWarningShowsOnceAtSixMuffinsAndHidesOnTheNextMuffinOrAfterFiveSeconds) {
    const bool byNextMuffin = GetParam();
    StartFromTheMenu();
    Launch({"obgupyrr"});
    auto& tutorial = static_cast<TableSortTutorialViewManager&>(Tutorial());
    const auto* warning = dynamic_cast<const TableSortLastCellHintTutorialHandler*>(tutorial.Handlers().back().get());
    ASSERT_NE(warning, nullptr);
    for (int x = 0; x < 5; ++x) ASSERT_TRUE(Tap({x, 0}));
    TickUntil([this] { return Game().PendingAddedToTrayCount() == 0; });
    Tick(40);
    EXPECT_FALSE(warning->IsActivated()) << "five muffins";
    ASSERT_TRUE(Tap({5, 0}));
    ASSERT_TRUE(TickUntil([warning] { return warning->IsActivated(); }));
    Tick(14);
    EXPECT_FALSE(BubbleShown()) << "not before 16 frames";
    Tick(10);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(tutorial.View()->BubbleText()->GetText(), "Low space!\nMatch a set to free slots");
    if (byNextMuffin) {
        Tick(60);
        ASSERT_TRUE(Tap({6, 0}));
    } else {
        Tick(270);
        EXPECT_TRUE(warning->IsActivated()) << "still up just before five seconds";
        Tick(20);
    }
    EXPECT_FALSE(warning->IsActivated());
    EXPECT_TRUE(tutorial.IsPassedTutorial("LastCellHint"));
    Tick(40);
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveInHierarchy()) << "faded out";

    // Six again in a later level: no warning.
    Launch({"obgupyr"});
    for (int x = 0; x < 6; ++x) ASSERT_TRUE(Tap({x, 0}));
    TickUntil([this] { return Game().PendingAddedToTrayCount() == 0; });
    Tick(40);
    EXPECT_FALSE(warning->IsActivated());
    EXPECT_FALSE(BubbleShown());
}

INSTANTIATE_TEST_SUITE_P(TableSort, TableSortLowSpaceTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "TheNextMuffin" : "FiveSeconds"; });

TEST_F(TableSortPlayTest, IdleVariationsAreDrawnInRangeAndStartOnlyOncePerCell) {
    for (int i = 0; i < 300; ++i) {
        const IdleAnimationManager::Roll roll = IdleAnimationManager::RollIdle();
        EXPECT_TRUE(roll.Option == 1 || roll.Option == 2);
        EXPECT_GE(roll.Speed, 0.9f - 1e-6f);
        EXPECT_LE(roll.Speed, 1.1f + 1e-6f);
        EXPECT_GE(roll.DelayFrames, 0);
        EXPECT_LE(roll.DelayFrames, 59);
    }
    StartFromTheMenu();
    Launch({"rrr", "uuu"});
    IdleAnimationManager& idle = Scene().Get<IdleAnimationManager>();
    idle.SetRoll([] { return IdleAnimationManager::Roll{2, 1.0f, 30}; });
    idle.StopIdleAnimation({0, 1});
    idle.StopIdleAnimation({1, 1});
    MuffinItemView* leaving = CellView<MuffinItemView>({0, 1});
    MuffinItemView* staying = CellView<MuffinItemView>({1, 1});
    const int leavingStarts = leaving->IdleStarts(), stayingStarts = staying->IdleStarts();
    idle.StartIdleAnimation({0, 1}, leaving);
    idle.StartIdleAnimation({1, 1}, staying);
    idle.StartIdleAnimation({1, 1}, leaving);
    EXPECT_EQ(idle.ViewAt({1, 1}), staying) << "a second start keeps the first";
    ASSERT_TRUE(Tap({0, 1}));
    EXPECT_FALSE(idle.Has({0, 1}));
    TickUntil([] { return false; }, 40);
    EXPECT_EQ(leaving->IdleStarts(), leavingStarts) << "it left before its delay";
    EXPECT_EQ(staying->IdleStarts(), stayingStarts + 1);
    EXPECT_EQ(staying->IdleOption(), 2);
}

}  // namespace
}  // namespace parlor::tablesort
