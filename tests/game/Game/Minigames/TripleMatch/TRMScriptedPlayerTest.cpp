#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Views/ITRMItemCaster.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTouchTutorial.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Services/Automation/AutomatedInteractionService.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/assets/AssetPaths.h"
#include "engine/async/Task.h"
#include "engine/core/Console.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Transform.h"
#include "engine/platform/EngineHost.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"
#include "game/Game/Minigames/TripleMatch/TRMTrayPlanner.h"
#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Sanitizers.h"
#include "support/Shell.h"
#include "support/ShippedAssets.h"
#include "support/AnalyticsJournal.h"

namespace parlor::triplematch {
namespace {

namespace fs = std::filesystem;

nlohmann::json ShippedSequence() {
    return nlohmann::json::parse(parlor::test::ReadText(parlor::test::ShippedConfigs / "Sequences/TripleMatchLevelsSequence.json"));
}

std::vector<int> ShippedLevelNumbers() {
    std::vector<int> numbers;
    const nlohmann::json sequence = ShippedSequence();
    for (std::size_t i = 0; i < sequence.at("levels").size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

// An item a tap would take, where the player would put the finger.
struct Reachable {
    TRMGameFieldItemWidget* item;
    engine::Vector2 point;
};

// Each shipped level on the booted game, played as a player does: the heap at rest, then every
// half second of game time a tap through the input on one item the field camera's ray reaches at
// that item's picture (its own collider the first one hit, as the touch widget casts it), chosen
// by looking ahead among those; the level must reach its win pop-up, its clock not run out.
class TRMScriptedPlayerTest : public test::TRMFieldBootTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int FramesPerTap = 30;  // half a second at 60 frames a second

    // The game over the shipped assets whose sequence is the one shipped level, started.
    void PlayShipped(int number) {
        nlohmann::json entry = ShippedSequence().at("levels").at(static_cast<std::size_t>(number - 1));
        Boot("", [&](const fs::path& game) {
            nlohmann::json sequence = {{"sequence_name", "TripleMatchLevelsSequence"}, {"loop_from_level", 1}, {"levels", nlohmann::json::array()}};
            sequence["levels"].push_back(entry);
            std::ofstream(game / "StreamingAssets/Configs/Sequences/TripleMatchLevelsSequence.json") << sequence.dump();
        });
        // The input a host gives the game: pointer events reach the touch widget through it.
        engine->Scenes().DontDestroyOnLoadScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        StartLevel();
        WaitShown();
        Play(240);  // the heap comes to rest
    }

    // Frames of play, the game clock (the level's countdown runs on it) going along.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(kFrame)));
            Tick();
        }
    }

    TRMModelContainer& Level() { return *Installer()->Manager()->ModelContainer(); }
    TRMTouchWidget& Touch() {
        return *Installer()->GetGameObject().GetComponentInChildren<TRMGameWidget>(true)->TouchWidget();
    }

    // The items the player can take: for each tap point ("TRMItem:<spawn index>"), the touch
    // widget's ray through its picture must meet that item's collider first. The highlighted
    // kind only while the tutorial holds the taps to it.
    std::vector<Reachable> ReachableItems() {
        std::vector<Reachable> found;
        engine::Camera* main = engine::Camera::Main(*engine);
        const TRMFieldCamera* field = SceneService<TRMFieldCamera>();
        const ITRMItemCaster* caster = SceneService<ITRMItemCaster>();
        CameraManager* cameras = SceneService<CameraManager>();
        if (!main || !field || !caster || !cameras || !cameras->Camera()) return found;
        const ITRMTouchTutorial* tutorial = SceneService<ITRMTouchTutorial>();
        const engine::Vector2 screen = cameras->Camera()->ScreenSize();
        const InteractionId any{TRMGameFieldItemWidget::AutomationId, "", true};
        for (const auto& id : AutomatedInteractionService::Find(*engine, any)) {
            engine::GameObject& tap = id->GetGameObject();
            engine::Transform* parent = tap.GetTransform().Parent();
            auto* item = parent ? parent->GetGameObject().GetComponent<TRMGameFieldItemWidget>() : nullptr;
            if (!tap.ActiveInHierarchy() || !item || !Level().IsOnField(item->ItemModel().get())) continue;
            if (tutorial && !tutorial->IsClickAllowed({static_cast<int>(item->ItemType()), 0, 0})) continue;
            const engine::Vector2 point = main->WorldToScreenPoint(tap.GetTransform().Position());
            if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) continue;
            const TRMFieldCamera::Ray ray = field->ScreenPointToRay(point, screen);
            if (OwnerOf(caster->Raycast(ray, field->farClipPlane, Touch().selectableLayerMask)) == item) found.push_back({item, point});
        }
        return found;
    }
    static TRMGameFieldItemWidget* OwnerOf(engine::GameObject* hit) {
        for (engine::GameObject* object = hit; object;
             object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
            if (auto* item = object->GetComponent<TRMGameFieldItemWidget>()) return item;
        return nullptr;
    }

    // The planner's pick among the reachable items: of its kind the one highest in the heap, whose
    // going uncovers most.
    const Reachable* Pick(const std::vector<Reachable>& reachable) {
        test::TRMTrayPlanner::Seen seen{std::vector<int>(TRMFieldTemplates::ItemKinds, 0), std::vector<int>(TRMFieldTemplates::ItemKinds, 0),
                                        std::vector<int>(TRMFieldTemplates::ItemKinds, 0)};
        for (const auto& [kind, items] : Level().ItemsInTray) seen.tray[static_cast<std::size_t>(kind)] += static_cast<int>(items.size());
        for (const auto& objective : Level().Objectives) seen.objectives[static_cast<std::size_t>(objective->ItemType)] += objective->Count;
        for (const Reachable& r : reachable) ++seen.reachable[static_cast<std::size_t>(r.item->ItemType())];
        const int kind = test::TRMTrayPlanner::Choose(seen);
        const Reachable* pick = nullptr;
        for (const Reachable& r : reachable)
            if (static_cast<int>(r.item->ItemType()) == kind &&
                (!pick || r.item->GetTransform().Position().y > pick->item->GetTransform().Position().y))
                pick = &r;
        return pick;
    }

    // A played line: the spawn index and kind of each tap's item (-1 for a half second of
    // waiting with nothing in reach), the taps that did not take the item aimed at outside a
    // tutorial's bubble, and the tap count.
    struct Line {
        std::vector<int> taken, kinds, misses;
        int taps = 0, idle = 0;
        std::string Text() const {
            std::string text;
            for (int index : taken) text += std::to_string(index) + " ";
            return std::to_string(taps) + " taps (" + std::to_string(idle) + " idle): " + text;
        }
    };
    // Plays the started level to its end or the tap budget: a timed level ends by its clock at
    // the latest; an untimed one gets four taps an item.
    Line PlayLine() {
        TRMModelContainer& level = Level();
        const int maxTaps =
            level.IsTimeBasedLevel() ? 2 * level.LevelData->TimeLimit + 10 : 4 * static_cast<int>(level.Items.size()) + 40;
        Line line;
        for (; line.taps < maxTaps && !level.IsLevelSolved() && !level.IsLevelFailed(); ++line.taps) {
            const std::vector<Reachable> reachable = ReachableItems();
            const Reachable* pick = Pick(reachable);
            if (!pick) {
                // Nothing in reach this half second (the heap still moving): wait as a player would.
                ++line.idle;
                line.kinds.push_back(-1);
                Play(FramesPerTap);
                continue;
            }
            line.taken.push_back(pick->item->SpawnIndex());
            line.kinds.push_back(static_cast<int>(pick->item->ItemType()));
            // The item's own check, which a script's tap by id asks, agrees with the look.
            EXPECT_TRUE(pick->item->IsTakenAt(pick->point)) << "item " << line.taken.back();
            const GameItemModel* aimed = pick->item->ItemModel().get();
            // A tutorial's bubble over the field takes the tap that sends it away.
            const bool held = Touch().IsInputBlocked();
            TapAt(pick->point);
            if (!held && Level().IsOnField(aimed)) line.misses.push_back(line.taken.back());
        }
        return line;
    }

    // A finger down on the point for one frame, lifted in the next, then the rest of the half
    // second.
    void TapAt(engine::Vector2 point) {
        engine::Input& input = engine::EventSystem::Current()->GetInput();
        input.InjectPointerDown(engine::Input::MousePointer, point);
        Play(1);
        input.InjectPointerUp(engine::Input::MousePointer, point);
        Play(FramesPerTap - 1);
    }

    // The journalled lines that carry "time_left" (the win's).
    std::vector<nlohmann::json> WinLines() {
        MainThreadHelper::Instance().Update();
        std::vector<nlohmann::json> lines;
        for (nlohmann::json& line : ::parlor::test::JournalLines(data.Root()))
            if (parlor::test::IsLevelReport(line, "complete")) lines.push_back(std::move(line));
        return lines;
    }
};

TEST_P(TRMScriptedPlayerTest, WinsTheShippedLevelByTapsOnItemsTheFieldCameraSeesBeforeItsTimeRunsOut) {
    const int number = GetParam();
    PlayShipped(number);
    ASSERT_NE(Installer(), nullptr);
    TRMModelContainer& level = Level();
    const bool timed = level.IsTimeBasedLevel();
    const int timeLimit = level.LevelData->TimeLimit;
    const Line line = PlayLine();
    SCOPED_TRACE("level " + std::to_string(number) + ", " + line.Text());
    std::string missed;
    for (int index : line.misses) missed += std::to_string(index) + " ";
    // The heap may shift under the finger in the frame between the look and the press (an item
    // still rolling from the last collect), so a tap now and then takes a neighbour; a tap that
    // lands off its item as a rule would miss most of the time.
    EXPECT_LE(line.misses.size() * 10, line.taken.size()) << "taps that did not take the item aimed at: " << missed;
    EXPECT_FALSE(level.IsLevelFailed()) << "tray " << level.ElementsCountInTray() << (timed ? ", timed" : "");
    ASSERT_TRUE(level.IsLevelSolved()) << level.Objectives.size() << " objectives open";
    // The reward popup, or before it the popup of a mastery badge the win raised.
    auto& popups = ServiceLocator::Global().Get<PopupService>();
    EXPECT_TRUE(TickUntil([&] { return popups.IsPopupOpen(WinMinigamePopup::ScreenIdText) || popups.IsPopupOpen(MasteryUpgradePopup::ScreenIdText); }, 600))
        << "no win pop-up";
    // The win's line: the seconds the clock had left, none on an untimed level.
    const std::vector<nlohmann::json> wins = WinLines();
    ASSERT_EQ(wins.size(), 1u);
    const auto left = wins.front().at("fields").at("time_left").get<int>();
    if (timed) {
        EXPECT_GT(left, 0);
        EXPECT_LT(left, timeLimit) << "the clock ran while the player tapped";
    } else {
        EXPECT_EQ(left, 0);
    }
}

// A shipped level played through the `parlor` executable, headless from the main menu on a save
// at the level. The line comes from the game as the executable runs it, in this process: the same
// boot, save and loop (fixed 1/60 s frames, the game clock stepped with them), the menu-to-level
// steps through the play-script runner, then every half second the planner's kind among the items
// a tap by kind reaches, tapped by the runner as a `tap id:TRMKind:<kind>` step. Same code, same
// inputs frame by frame: the executable's heap is this one, and the line wins it again.
class TRMShippedLevelParlorTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr int FramesPerTap = 30;  // half a second at 60 frames a second
    static constexpr float FrameTime = 1.0f / 60.0f;

    TRMShippedLevelParlorTest()
        : _dir(fs::temp_directory_path() / ("parlor-trm-level-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()))) {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
    }
    ~TRMShippedLevelParlorTest() override {
        _load.reset();
        _host.reset();
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(true);
        fs::remove_all(_dir);
    }

    // The triple-match save in `data`, its level index moved to `index`.
    static void InstallSaveAt(const fs::path& data, int index) {
        parlor::test::InstallPlayScriptSave("triple_match_unlocked.json", data);
        nlohmann::json prefs = nlohmann::json::parse(std::ifstream(data / "prefs.json"));
        nlohmann::json& entry = prefs["entries"]["Container_GameMetaModelContainer"]["v"];
        nlohmann::json meta = nlohmann::json::parse(entry.get<std::string>());
        bool moved = false;
        for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
            if (sequence["MiniGameType"] == static_cast<int>(MiniGameType::TripleMatch)) {
                sequence["CurrentLevelIndex"] = index;
                moved = true;
            }
        ASSERT_TRUE(moved) << "no triple-match progression in the save";
        entry = meta.dump();
        std::ofstream(data / "prefs.json") << prefs.dump();
    }

    // From the menu's grid, dragged to its last row, into the level past its goal; the heap
    // comes to rest.
    static std::string Prefix() {
        return "timeout 10s\nexpect state Main\nexpect screen MainMenu\ndrag 540,1500 540,300\nwait 1s\n"
               "tap id:GameCard:TripleMatch\nexpect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\n"
               "expect state Game_TripleMatch\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2.5s\n";
    }
    // One half second of the line: a tap by kind (a tap step ends two frames after its press,
    // the release, then the release handled), or a wait where nothing was in reach.
    static std::string Step(int kind) {
        return kind < 0 ? std::string("wait 30\n")
                        : "tap id:" + std::string(TRMGameFieldItemWidget::KindAutomationId) + ":" + std::to_string(kind) + "\nwait 28\n";
    }
    // `badgeFirst`: the win raises a mastery badge, whose popup comes before the reward popup.
    static std::string Script(const std::vector<int>& kinds, bool badgeFirst) {
        std::string script = Prefix();
        for (int kind : kinds) script += Step(kind);
        if (badgeFirst) script += "expect screen MasteryUpgradePopup\nwait 2s\ntap id:MasteryUpgradePopup.Primary\n";
        return script + "expect screen WinMinigamePopup\n";
    }

    // The executable's start: a headless host of its size, the stepped clock, the boot scene
    // loaded over the data folder.
    void BootHost(const fs::path& data) {
        engine::HostOptions options;
        options.spriteFolder = (engine::AssetPaths::FindRoot("") / "Sprites").string();
        std::string error;
        _host = engine::EngineHost::Create(options, error);
        ASSERT_TRUE(_host) << error;
        engine::Engine& game = _host->GetEngine();
        _clock = std::make_shared<engine::ManualClock>(game.Clock().UtcNow(), game.Clock().LocalOffset());
        game.SetClock(_clock);
        BootScene::Setup setup;
        setup.dataDirectory = engine::DataDirectory::Resolve(data.string());
        setup.assetsRoot = engine::AssetPaths::FindRoot("");
        BootScene::Register(game.Scenes().Registry(), setup);
        _load.emplace(game.Scenes().LoadSceneAsync(BootScene::Address));
    }
    // One frame of the executable's loop, then the runner's part of it.
    PlayScriptRunner::Status Frame(PlayScriptRunner& runner) {
        _clock->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(FrameTime)));
        _host->Step(FrameTime);
        return runner.Tick();
    }
    // A runner of `text` under the script's timeout (a step that takes no time, so the steps run
    // as they would inside the one script).
    std::unique_ptr<PlayScriptRunner> Runner(const std::string& text) {
        auto parsed = PlayScript::Parse(text.starts_with("timeout") ? text : "timeout 10s\n" + text, "level.play");
        EXPECT_TRUE(parsed.script) << parsed.error;
        return parsed.script ? std::make_unique<PlayScriptRunner>(std::move(*parsed.script), *_host) : nullptr;
    }

    TRMGameInstaller* Installer() {
        for (engine::Scene* scene : _host->GetEngine().Scenes().LoadedScenes())
            if (auto* sceneRoot = scene->Find(GameStateScenes::RootName))
                if (auto* installer = sceneRoot->GetComponent<TRMGameInstaller>()) return installer;
        return nullptr;
    }
    TRMModelContainer* Level() {
        TRMGameInstaller* installer = Installer();
        return installer && installer->Manager() ? installer->Manager()->ModelContainer().get() : nullptr;
    }

    // What a tap by kind reaches now, as the runner looks (active, its tap point's own check says
    // a tap at its centre reaches it), on the field and allowed by a tutorial: the count of each
    // kind, and the height of the item a tap of the kind takes (the first in the scene's order).
    struct InReach {
        std::vector<int> counts = std::vector<int>(TRMFieldTemplates::ItemKinds, 0);
        std::vector<double> heights = std::vector<double>(TRMFieldTemplates::ItemKinds, 0.0);
    };
    InReach ItemsInReach(TRMModelContainer& level) {
        InReach reach;
        engine::Engine& game = _host->GetEngine();
        engine::Camera* main = engine::Camera::Main(game);
        TRMGameInstaller* installer = Installer();
        if (!main || !installer) return reach;
        const ITRMTouchTutorial* tutorial = ServiceLocator::ForSceneOf(*installer).TryGet<ITRMTouchTutorial>();
        const TRMGameFieldItemsWidget* items = installer->GetGameObject().GetComponentInChildren<TRMGameFieldItemsWidget>(true);
        const float ground = items ? items->GetTransform().Position().y : 0;
        const InteractionId any{TRMGameFieldItemWidget::KindAutomationId, "", true};
        for (const auto& id : AutomatedInteractionService::Find(game, any)) {
            engine::GameObject& tap = id->GetGameObject();
            engine::Transform* parent = tap.GetTransform().Parent();
            auto* item = parent ? parent->GetGameObject().GetComponent<TRMGameFieldItemWidget>() : nullptr;
            if (!tap.ActiveInHierarchy() || !item || !level.IsOnField(item->ItemModel().get())) continue;
            if (tutorial && !tutorial->IsClickAllowed({static_cast<int>(item->ItemType()), 0, 0})) continue;
            engine::Vector2 centre = main->WorldToScreenPoint(tap.GetTransform().Position());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&tap.GetTransform())) {
                const auto corners = rect->GetWorldCorners();
                centre = (corners[0] + corners[2]) * 0.5f;
            }
            if (!id->Reaches(centre)) continue;
            const auto kind = static_cast<std::size_t>(item->ItemType());
            if (reach.counts[kind]++ == 0) reach.heights[kind] = item->GetTransform().Position().y - ground;
        }
        return reach;
    }
    // The planner's kind, -1 with nothing in reach.
    int ChooseKind(TRMModelContainer& level) {
        InReach reach = ItemsInReach(level);
        test::TRMTrayPlanner::Seen seen{std::vector<int>(TRMFieldTemplates::ItemKinds, 0), std::vector<int>(TRMFieldTemplates::ItemKinds, 0),
                                        std::move(reach.counts)};
        for (const auto& [kind, items] : level.ItemsInTray) seen.tray[static_cast<std::size_t>(kind)] += static_cast<int>(items.size());
        for (const auto& objective : level.Objectives) seen.objectives[static_cast<std::size_t>(objective->ItemType)] += objective->Count;
        return test::TRMTrayPlanner::Choose(seen, reach.heights);
    }

    // Plays the level from the menu in this process and returns the line of kinds that won it
    // (empty with a failure recorded otherwise): a timed level ends by its clock at the latest,
    // an untimed one gets four taps an item.
    std::vector<int> PlayLine() {
        const fs::path data = _dir / "line-data";
        InstallSaveAt(data, GetParam() - 1);
        BootHost(data);
        if (::testing::Test::HasFatalFailure()) return {};
        std::unique_ptr<PlayScriptRunner> runner = Runner(Prefix());
        if (!runner) return {};
        std::vector<int> kinds;
        int budget = -1;
        // The prefix takes some 15 s of frames; every step of the line, half a second.
        for (long frame = 0; frame < 60L * 40 + (budget < 0 ? 0L : FramesPerTap * (budget + 2L)); ++frame) {
            if (_load->IsFaulted()) {
                ADD_FAILURE() << "the boot scene failed";
                return {};
            }
            PlayScriptRunner::Status status = Frame(*runner);
            // A finished step goes on to the next in the same frame, as in one script.
            while (status == PlayScriptRunner::Status::Finished) {
                TRMModelContainer* level = Level();
                if (!level) {
                    ADD_FAILURE() << "no triple-match level after the menu's steps";
                    return {};
                }
                if (budget < 0)
                    budget = level->IsTimeBasedLevel() ? 2 * level->LevelData->TimeLimit + 10 : 4 * static_cast<int>(level->Items.size()) + 40;
                if (level->IsLevelSolved()) return kinds;
                if (level->IsLevelFailed() || static_cast<int>(kinds.size()) >= budget) {
                    ADD_FAILURE() << "the in-process player did not win: " << (level->IsLevelFailed() ? "failed" : "out of taps")
                                  << ", tray " << level->ElementsCountInTray() << ", " << level->Objectives.size() << " objectives open, "
                                  << kinds.size() << " steps";
                    return {};
                }
                kinds.push_back(ChooseKind(*level));
                runner = Runner(Step(kinds.back()));
                if (!runner) return {};
                status = runner->Tick();
            }
            if (status == PlayScriptRunner::Status::Failed) {
                ADD_FAILURE() << runner->Error() << " after " << kinds.size() << " steps of the line";
                return {};
            }
        }
        ADD_FAILURE() << "the in-process run did not end";
        return {};
    }

    fs::path _dir;
    std::unique_ptr<engine::EngineHost> _host;
    std::shared_ptr<engine::ManualClock> _clock;
    std::optional<engine::Task<engine::Scene*>> _load;
};

TEST_P(TRMShippedLevelParlorTest, IsWonFromTheMainMenuByTheExecutableTappingTheScriptedPlayersKinds) {
    const int number = GetParam();
    const std::vector<int> kinds = PlayLine();
    ASSERT_FALSE(kinds.empty()) << "level " << number;
    const TRMModelContainer* level = Level();
    ASSERT_NE(level, nullptr);
    const bool timed = level->IsTimeBasedLevel();
    std::int32_t badgeBefore = -1, badgeAfter = -1;
    ServiceLocator::Global().Get<MasteryDataProvider>().GetBadgeAtLevelIndex(MiniGameType::TripleMatch, number - 1, badgeBefore);
    ServiceLocator::Global().Get<MasteryDataProvider>().GetBadgeAtLevelIndex(MiniGameType::TripleMatch, number, badgeAfter);
    const bool badgeFirst = badgeAfter > badgeBefore;
    _load.reset();
    _host.reset();
    SCOPED_TRACE("level " + std::to_string(number) + ", " + std::to_string(kinds.size()) + " steps");

    InstallSaveAt(_dir / "data", number - 1);
    const fs::path script = _dir / "level.play";
    std::ofstream(script) << Script(kinds, badgeFirst);
    const parlor::test::CommandRun run = parlor::test::Shell("cd '" + _dir.string() + "' && '" + PARLOR_APP_PATH +
                                                             "' --headless --data-dir '" + (_dir / "data").string() + "' --script '" +
                                                             script.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("level.play passed"), std::string::npos) << run.output;

    std::vector<nlohmann::json> wins;
    for (nlohmann::json& line : ::parlor::test::JournalLines(_dir / "data"))
        if (parlor::test::IsLevelReport(line, "complete")) wins.push_back(std::move(line));
    ASSERT_EQ(wins.size(), 1u);
    const auto left = wins.front().at("fields").at("time_left").get<int>();
    if (timed)
        EXPECT_GT(left, 0);
    else
        EXPECT_EQ(left, 0);
}

// A stretch of the shipped sequence one run plays: levels `first` to `last`; `lost` is lost on its
// clock and tried again, `left` left mid-flight and entered again (0: none).
struct TRMRunStretch {
    int first, last, lost, left;
};

// The whole shipped sequence in stretches short enough for one process under the sanitizers: the
// first with the retry and the re-entry, the rest as even as their count allows.
std::vector<TRMRunStretch> TRMRunStretches() {
    constexpr int MaxLevels = 4;
    const int count = static_cast<int>(ShippedLevelNumbers().size());
    // Level 2's clock is the shortest.
    std::vector<TRMRunStretch> stretches{{1, std::min(4, count), 2, 3}};
    const int rest = count - stretches.front().last;
    const int parts = (rest + MaxLevels - 1) / MaxLevels;
    for (int i = 0, first = stretches.front().last + 1; i < parts; ++i) {
        const int size = rest / parts + (i < rest % parts ? 1 : 0);
        stretches.push_back({first, first + size - 1, 0, 0});
        first += size;
    }
    return stretches;
}

// Triple match played on as a player who keeps playing does, through the `parlor` executable in
// one process: a stretch of the shipped sequence from the grid on a save at its first level, each
// after the first entered through the win pop-up's Next; in the first stretch one lost on its
// clock, declined, and tried again from the lose pop-up to a win, and one left through the back
// button while a tapped item flies to the tray, entered again from the grid and won. The run is
// played in this process first, every step recorded, then the recording replayed by the
// executable: the journals of both must agree win for win, to the second left on each clock.
class TRMShippedRunParlorTest : public TRMShippedLevelParlorTest {
protected:
    // Levels played before shape the heap a level drops (its random draws come after theirs), so
    // the planner, which wins every level on its own, may lose one on the way: tried again from
    // the lose pop-up, as a player who keeps playing does, that many times a stretch.
    static constexpr int MaxRetries = 1;
    const TRMRunStretch _stretch = TRMRunStretches().at(static_cast<std::size_t>(GetParam()));

    // The shown element of that automation id, if any.
    bool Shown(const std::string& id) {
        for (const auto& found : AutomatedInteractionService::Find(_host->GetEngine(), InteractionId{id, "", true}))
            if (found->GetGameObject().ActiveInHierarchy()) return true;
        return false;
    }
    static std::string SkipGoal() { return "expect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2.5s\n"; }

    // What follows once the last steps ended; nothing when the run is over.
    std::optional<std::string> Next() {
        TRMModelContainer* level = Level();
        auto& popups = ServiceLocator::Global().Get<PopupService>();
        if (_won) {
            // The win's pop-ups, looked for every half second: a badge first, the rate-us prompt
            // over the reward (the buttons slide in again after it), whose claim and then next
            // slide in from below.
            // The badge's pop-up counts as open while it leaves: dismissed once.
            if (!_badged && popups.IsPopupOpen(MasteryUpgradePopup::ScreenIdText)) {
                _badged = true;
                return std::string("wait 2s\ntap id:") + MasteryUpgradePopup::DismissButtonId + "\n";
            }
            if (popups.IsPopupOpen(ScreenIds::RateUsPopUp)) return std::string("wait 0.5s\ntap id:RateUsPopUp.Close\nwait 6s\n");
            if (!popups.IsPopupOpen(WinMinigamePopup::ScreenIdText)) return std::string("wait 30\n");
            if (!_claimed) {
                _claimed = true;
                return std::string("wait 4s\ntap id:") + WinMinigamePopup::ClaimButtonId + "\nwait 6s\n";
            }
            if (_number == _stretch.last) return std::nullopt;
            _won = _claimed = _badged = false;
            ++_number;
            _kinds = 0;
            ++_nexts;
            // A win that unlocks a game offers keep going where next would be, a second later.
            if (Shown(LevelWinTemplates::KeepGoingButtonId))
                return std::string("wait 1s\ntap id:") + LevelWinTemplates::KeepGoingButtonId + "\n" + SkipGoal();
            return std::string("tap id:") + WinMinigamePopup::NextButtonId + "\n" + SkipGoal();
        }
        if (!level) return std::nullopt;
        if (level->IsLevelSolved()) {
            _won = true;
            return std::string("wait 30\n");
        }
        if (level->IsLevelFailed()) {
            if (_number == _stretch.lost && !_lost)
                _lost = true;
            else if (_retries++ >= MaxRetries)
                return std::nullopt;
            _kinds = 0;
            return "expect screen PlayOnPopUp\nwait 1s\ntap id:PlayOnPopUp.Secondary\nexpect screen PlayOnAreYouSurePopUp\nwait 1s\n"
                   "tap id:PlayOnAreYouSurePopUp.Secondary\nexpect screen LevelLosePopUp\nwait 1s\ntap id:LevelLosePopUp.Primary\n" +
                   SkipGoal();
        }
        // The lost level: its clock, which the first tap starts, let run out.
        if (_number == _stretch.lost && !_lost && _kinds > 0) return std::string("wait 30\n");
        const int budget = level->IsTimeBasedLevel() ? 2 * level->LevelData->TimeLimit + 10 : 4 * static_cast<int>(level->Items.size()) + 40;
        if (_kinds++ >= budget) return std::nullopt;
        const int kind = ChooseKind(*level);
        // The left level: its first item tapped, and while it flies to the tray, back to the
        // menu and in again from the grid.
        if (_number == _stretch.left && !_left && kind >= 0) {
            _left = true;
            _kinds = 0;
            // Back on the menu after wins, it plays its star-unlock scroll first: waited for, and
            // the grid dragged back to its top before the drag to its last row.
            std::string again = Prefix();
            again.erase(0, again.find("drag "));
            again = "expect screen MainMenu\nwait 4s\ndrag 540,600 540,1700\nwait 1s\n" + again;
            return "tap id:" + std::string(TRMGameFieldItemWidget::KindAutomationId) + ":" + std::to_string(kind) +
                   "\nwait 4\ntap id:GameMenu.Back\nexpect screen AreYouSurePopUp\nwait 0.5s\ntap id:AreYouSurePopUp.Primary\n"
                   "expect state Main\nwait 1s\n" + again;
        }
        return Step(kind);
    }

    // The run in this process; false, a failure recorded, where it did not get to its end.
    bool PlayRun(const fs::path& data) {
        _number = _stretch.first;
        InstallSaveAt(data, _stretch.first - 1);
        BootHost(data);
        if (::testing::Test::HasFatalFailure()) return false;
        _script = Prefix();
        std::unique_ptr<PlayScriptRunner> runner = Runner(_script);
        if (!runner) return false;
        for (long frame = 0; frame < 60L * 60 * 2 * (_stretch.last - _stretch.first + 3); ++frame) {
            if (_load->IsFaulted()) {
                ADD_FAILURE() << "the boot scene failed";
                return false;
            }
            PlayScriptRunner::Status status = Frame(*runner);
            // A finished step goes on to the next in the same frame, as in one script.
            while (status == PlayScriptRunner::Status::Finished) {
                const std::optional<std::string> next = Next();
                if (!next) {
                    TRMModelContainer* level = Level();
                    const bool over = _number == _stretch.last && _won;
                    if (!over)
                        ADD_FAILURE() << "the run stopped at level " << _number << (level && level->IsLevelFailed() ? ", lost" : "")
                                      << " (" << _retries << " unplanned retries)"
                                      << " after " << _kinds << " steps";
                    return over;
                }
                _script += *next;
                runner = Runner(*next);
                if (!runner) return false;
                status = runner->Tick();
            }
            if (status == PlayScriptRunner::Status::Failed) {
                ADD_FAILURE() << runner->Error() << " at level " << _number << "; the steps end "
                              << _script.substr(_script.size() > 700 ? _script.size() - 700 : 0);
                return false;
            }
        }
        ADD_FAILURE() << "the in-process run did not end: level " << _number << (_won ? ", won" : "") << (_claimed ? ", claimed" : "")
                      << ", open pop-up " << ServiceLocator::Global().Get<PopupService>().IsPopupOpen(WinMinigamePopup::ScreenIdText)
                      << "; the steps end " << _script.substr(_script.size() > 600 ? _script.size() - 600 : 0);
        return false;
    }

    // The journalled events' names, a win's with the seconds its clock had left.
    static std::vector<std::string> Journal(const fs::path& data) {
        std::vector<std::string> events;
        for (const nlohmann::json& line : ::parlor::test::JournalLines(data)) {
            std::string event = line.value("name", "");
            // A level's progression report stands as its step, a win with the clock it left.
            if (parlor::test::IsLevelReport(line, "start")) {
                event = "level_start";
            } else if (parlor::test::IsLevelReport(line, "complete")) {
                event = "level_complete";
                if (line["fields"].contains("time_left")) event += " " + line["fields"]["time_left"].dump();
            } else if (line.value("name", "") == "progression_event") {
                event = "level_" + line["fields"].value("outcome", "");
            } else if (line.contains("fields") && line["fields"].contains("time_left")) {
                event += " " + line["fields"]["time_left"].dump();
            }
            events.push_back(event);
        }
        return events;
    }

    std::string _script;
    int _number = 1, _kinds = 0, _nexts = 0, _retries = 0;
    bool _won = false, _claimed = false, _badged = false, _lost = false, _left = false;
};

TEST_P(TRMShippedRunParlorTest, PlaysItsStretchOnThroughNextWithItsRetryAndReEntryAsTheExecutableDoes) {
    ASSERT_TRUE(PlayRun(_dir / "line-data"));
    RecordProperty("unplanned_retries", _retries);
    EXPECT_EQ(_lost, _stretch.lost > 0);
    EXPECT_EQ(_left, _stretch.left > 0);
    EXPECT_EQ(_nexts, _stretch.last - _stretch.first) << "each level after the first from the win pop-up";
    MainThreadHelper::Instance().Update();
    _load.reset();
    _host.reset();
    const std::vector<std::string> played = Journal(_dir / "line-data");
    ASSERT_EQ(std::count(played.begin(), played.end(), "level_start"), _stretch.last - _stretch.first + 1 + _lost + _left + _retries)
        << "the retry and the re-entry start again";

    InstallSaveAt(_dir / "data", _stretch.first - 1);
    const fs::path script = _dir / "run.play";
    std::ofstream(script) << _script;
    const parlor::test::CommandRun run = parlor::test::Shell("cd '" + _dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                             (_dir / "data").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("run.play passed"), std::string::npos) << run.output;
    std::vector<std::string> executable = Journal(_dir / "data");
    // Only the executable quits, and its quit report is the last line.
    if (!executable.empty() && executable.back() == "AppQuitted") executable.pop_back();
    EXPECT_EQ(executable, played) << "the executable's heap went another way";
}

// The stretches together play every shipped level, each once, in order.
TEST(TRMRunStretchesTest, CoverTheShippedSequenceInOrderEachWithinFourLevels) {
    const std::vector<TRMRunStretch> stretches = TRMRunStretches();
    int next = 1;
    for (const TRMRunStretch& stretch : stretches) {
        EXPECT_EQ(stretch.first, next);
        EXPECT_LE(stretch.first, stretch.last);
        EXPECT_LE(stretch.last - stretch.first, 3);
        next = stretch.last + 1;
    }
    EXPECT_EQ(next, static_cast<int>(ShippedLevelNumbers().size()) + 1);
    EXPECT_GT(stretches.front().lost, 0);
    EXPECT_GT(stretches.front().left, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TRMShippedRunParlorTest, ::testing::Range(0, static_cast<int>(TRMRunStretches().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const TRMRunStretch stretch = TRMRunStretches().at(static_cast<std::size_t>(info.param));
                             char name[24];
                             std::snprintf(name, sizeof name, "Levels%02dTo%02d", stretch.first, stretch.last);
                             return std::string(name);
                         });

// Under the sanitizers, which run the executable many times slower, only the first two and every
// fifth.
std::vector<int> ParlorLevelNumbers() {
    std::vector<int> numbers;
    for (int number : ShippedLevelNumbers())
        if (!PARLOR_ADDRESS_SANITIZER || number <= 2 || number % 5 == 0)
            numbers.push_back(number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TRMShippedLevelParlorTest, ::testing::ValuesIn(ParlorLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });

INSTANTIATE_TEST_SUITE_P(Shipped, TRMScriptedPlayerTest, ::testing::ValuesIn(ShippedLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
}  // namespace parlor::triplematch
