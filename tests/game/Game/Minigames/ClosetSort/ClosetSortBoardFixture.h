/*
 * Builds a closet-sort board that tests can drive without the game's managers, keeping the level
 * model and the board view in step. SetUp brings up the services and the audio presenter, Build
 * makes a model and a view of the same shelves, and Move asks the model for its steps before the
 * board animates them. Watch records animator states against a frame counter that advances only in
 * Run, so tests can compare when things happen on different objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/world/Camera.h"
#include "support/AudioServicesFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::test {

// A closet-sort board over the real templates, the audio service on a recording backend, the
// game's sounds and recording haptics.
class ClosetSortBoardTest : public AudioServicesTest {
protected:
    // Templates and the recording haptics are put in place before the services boot; the camera
    // and the audio view need the active scene, so they come after.
    void SetUp() override {
        closetsort::ClosetSortViewTemplates::Register(engine->Templates());
        haptics = &AddService<RecordingHaptics>();
        BootServices();
        engine::Scene& scene = engine->Scenes().ActiveScene();
        camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        audioView = engine->Templates().Instantiate(closetsort::ClosetSortViewTemplates::Audio)->GetComponent<closetsort::ClosetSortAudioView>();
        presenter = std::make_shared<closetsort::ClosetSortAudioPresenter>(audioView);
        presenter->Init(Context());
    }

    // Must run before Cell or Move, which use the board it sets. A second call points model, view
    // and board at new objects, so pointers taken from the first board no longer belong to the
    // current one. Its Tick is not counted in frame.
    closetsort::ClosetSortBoardView& Build(std::vector<closetsort::ShelfDto> shelves) {
        model = std::make_unique<closetsort::ClosetSortLevelModel>(shelves);
        engine::GameObject* object = engine->Templates().Instantiate(closetsort::ClosetSortViewTemplates::View);
        view = object->GetComponent<closetsort::ClosetSortView>();
        board = view->BoardView();
        board->SetServices(haptics, presenter.get());
        board->Init(*model);
        Tick();
        return *board;
    }
    // The shelf is its index in level order, not its grid position, and neither index is checked
    // here.
    closetsort::ShelfCellView& Cell(int shelf, int cell) { return *board->GetShelf(shelf)->GetCell(cell); }
    // Plays the model's move on the board as the game does; the seconds it reports.
    float Move(Vector2Int from, Vector2Int to) {
        // The model changes first and fills in the steps; the board only replays them. A refused
        // move fails the test but does not stop it.
        std::vector<closetsort::MoveData> steps;
        closetsort::ShelfElement replaced;
        bool interactable = false;
        EXPECT_TRUE(model->MoveFromTo(from, to, steps, replaced, interactable));
        return board->MoveFromTo(from, to, steps);
    }
    // Matches the start of the key, so numbered or otherwise suffixed variants of one sound count
    // together. It counts everything played since the test began.
    int CountPlayed(const std::string& prefix) {
        int n = 0;
        for (const std::string& key : PlayedKeys()) n += key.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Every state the animator enters, with the frame it entered it in (from the watch on).
    struct Entry {
        std::string state;
        int frame;
    };
    // Each log has its own allocation, because the returned reference and the pointer held by the
    // callback must stay valid when logs grows with further watches.
    std::vector<Entry>& Watch(engine::Animator* animator) {
        auto& log = logs.emplace_back(std::make_unique<std::vector<Entry>>());
        connections.push_back(animator->StateEntered().Connect(
            [list = log.get(), this](int, const std::string& s) { list->push_back({s, frame}); }));
        return *log;
    }
    // Ticks one frame at a time, counting frames for the watches.
    void Run(int frames) {
        // The counter goes up before the tick, so the states entered in the first tick carry frame
        // 1 and those entered before any Run carry 0.
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Tick();
        }
    }
    // Gives the first entry only, and -1 if the state was never entered; tests use -1 to show that
    // an animation did not play.
    static int FrameOf(const std::vector<Entry>& log, const std::string& state) {
        for (const Entry& e : log)
            if (e.state == state) return e.frame;
        return -1;
    }

    RecordingHaptics* haptics = nullptr;
    engine::Camera* camera = nullptr;
    closetsort::ClosetSortAudioView* audioView = nullptr;
    std::shared_ptr<closetsort::ClosetSortAudioPresenter> presenter;
    std::unique_ptr<closetsort::ClosetSortLevelModel> model;
    closetsort::ClosetSortView* view = nullptr;
    closetsort::ClosetSortBoardView* board = nullptr;
    std::vector<std::unique_ptr<std::vector<Entry>>> logs;
    // Declared after logs and so destroyed before it: the handles go before the logs their
    // callbacks write to.
    std::vector<engine::Connection> connections;
    int frame = 0;
};

}  // namespace parlor::test
