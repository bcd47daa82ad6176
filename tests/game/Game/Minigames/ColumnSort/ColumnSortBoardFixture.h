/*
 * Sets up a column-sort board for tests, with the model, the views and the sound and haptic
 * recorders wired together. SetUp prepares the services, camera and audio presenter but makes no
 * board. Build then creates the model and the board view from rod strings and lets the pieces
 * appear, after which Rod and Move reach into them. Model and view are separate objects, so a test
 * must change both, as Move does.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Layout/PlatformLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/Camera.h"
#include "support/AudioServicesFixture.h"
#include "support/RecordingFeedback.h"
#include "support/RodNotation.h"

namespace parlor::test {

// A column-sort board over the real templates, the audio service on a recording backend, the
// game's sounds and recording haptics; the camera shows the board at 192 pixels a unit.
class ColumnSortBoardTest : public AudioServicesTest {
protected:
    // The templates are registered first because Build instantiates the board's view from them.
    // The haptics recorder is added before the services boot, and the audio view has its clips
    // before the presenter receives it.
    void SetUp() override {
        columnsort::ColumnSortViewTemplates::Register(engine->Templates());
        haptics = &AddService<RecordingHaptics>();
        BootServices();
        engine::Scene& scene = engine->Scenes().ActiveScene();
        camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        audioView = scene.CreateObject("Audio")->AddComponent<columnsort::ColumnSortAudioView>();
        audioView->UseDefaultClips();
        presenter = std::make_shared<columnsort::ColumnSortAudioPresenter>(audioView);
        presenter->Init(Context());
        ServiceLocator::Global().Register<columnsort::ColumnSortAudioPresenter>(presenter);
    }
    // The locator is global, so an entry left in it would still be there for the next test.
    void TearDown() override { ServiceLocator::Global().Unregister<columnsort::ColumnSortAudioPresenter>(); }

    // One platform per entry at y = 0, 2.6, ... downwards.
    static columnsort::PlatformLayoutConfig Layout(std::vector<int> counts, float cameraSize = 6) {
        columnsort::PlatformLayoutConfig layout;
        layout._cameraSize = cameraSize;
        float y = 0;
        for (int count : counts) {
            layout._platforms.push_back({count, {0, y}});
            y -= 2.6f;
        }
        return layout;
    }

    // Builds the board and lets every row appear.
    columnsort::ColumnSortBoardView& Build(std::initializer_list<std::string_view> rods, columnsort::PlatformLayoutConfig layout) {
        model = std::make_unique<columnsort::ColumnSortLevelModel>(RodNotation::Rods(rods));
        engine::GameObject* object = engine->Templates().Instantiate(columnsort::ColumnSortViewTemplates::View);
        view = object->GetComponent<columnsort::ColumnSortView>();
        board = view->BoardView();
        board->SetServices(*haptics);
        // The task is kept in a member so that a test can ask whether building has finished. The
        // 30 ticks are half a second at 60 frames a second, enough for four rows that start three
        // frames apart.
        built = board->Init(*model, std::move(layout));
        Tick(30);
        return *board;
    }
    // The index must be that of a rod on the board, as the result is dereferenced without a null
    // check.
    columnsort::RodView& Rod(int index) { return *board->GetRodView(index); }
    // Plays the model's move on the board as the game does.
    float Move(int from, int to) {
        // The model moves first and fills data, which tells the board what to show. EXPECT is used
        // because ASSERT works only in functions that return void. The result is the board's
        // duration for the move, in seconds.
        columnsort::MoveData data;
        columnsort::RodType type{};
        EXPECT_TRUE(model->MoveFromTo(from, to, data, type));
        return board->MoveFromTo(from, to, data);
    }
    std::vector<std::string> PlayedClips() { return PlayedKeys(); }

    RecordingHaptics* haptics = nullptr;
    engine::Camera* camera = nullptr;
    columnsort::ColumnSortAudioView* audioView = nullptr;
    std::shared_ptr<columnsort::ColumnSortAudioPresenter> presenter;
    std::unique_ptr<columnsort::ColumnSortLevelModel> model;
    // Null until Build runs. A test that makes its board by hand has to set the members it uses.
    columnsort::ColumnSortView* view = nullptr;
    columnsort::ColumnSortBoardView* board = nullptr;
    engine::Task<void> built;
};

}  // namespace parlor::test
