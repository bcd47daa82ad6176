#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../ARALevelFixture.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "support/BootSceneFixture.h"
#include "support/FrameShot.h"

namespace parlor::arrowsaway::test {

// The booted game over its own assets with a level of the test's playing in the arrows-away
// scene: the real camera, lines, touch input and board view, the goal skipped and the opening
// played. A click on a line runs the tap command and its animation; until the game widget
// exists, tests press lines through the lines widget and run other animations themselves.
class ARABoardTest : public parlor::test::BootSceneTest {
protected:
    // The level in its scene, its goal skipped; false when it never got there.
    bool Open(std::shared_ptr<ARALevelData> level) {
        if (!root) {
            Build();
            if (RunToMainMenu() >= 10) return false;
        }
        ARASetupLevelCommandExtensions::ExecuteARASetupLevelCommand(Commands(), std::move(level));
        Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
        return SkipLevelGoals();
    }
    // Open, and its opening played; false when the level never got on screen.
    bool Show(std::shared_ptr<ARALevelData> level) {
        if (!Open(std::move(level))) return false;
        return TickUntil([this] { return Lines() && !Lines()->LineWidgets().empty() && GrownIn(); }) && TickUntil([this] {
                   const ARACameraWidget* camera = Camera();
                   return camera && std::abs(camera->VerticalCameraSize() - camera->VerticalCameraSizeForLevel() *
                                                                             camera->CameraViewConfig().ZoomOutPaddingMultiplier()) < 1e-4f;
               });
    }

    CommandService& Commands() { return Find<CommandService>(); }
    std::shared_ptr<ARAModelContainer> Level() { return Find<IModelContainerService>().GetContainer<ARAModelContainer>(); }
    template <class T>
    T* InScene() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* sceneRoot : scene->RootObjects())
                if (auto* found = sceneRoot->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    ARALinesWidget* Lines() { return InScene<ARALinesWidget>(); }
    ARACameraWidget* Camera() { return InScene<ARACameraWidget>(); }
    CameraManager* Manager() { return &ServiceLocator::ForSceneOf(*Camera()).Get<CameraManager>(); }
    ARALineWidget& Line(std::int32_t id) {
        ARALineWidget* line = Lines()->TryGetArrowWidgetById(id);
        if (!line) throw std::logic_error("no line for arrow " + std::to_string(id));
        return *line;
    }
    bool GrownIn() {
        for (ARALineWidget* line : Lines()->LineWidgets())
            if (!line->GetGameObject().ActiveSelf() || !line->Head()->GetGameObject().ActiveSelf()) return false;
        return true;
    }
    const ARAArrowViewConfig& Colors() { return Level()->Config->ArrowConfig(); }

    // Ticks until the task is done, at most `most` frames; the frames it took.
    template <class TTask>
    int FramesUntilDone(const TTask& task, int most = 600) {
        int frames = 0;
        while (!task.IsCompleted() && frames < most) {
            Tick();
            ++frames;
        }
        return frames;
    }
    static engine::Vector2 HeadLocal(const ARALineWidget& line) { return line.Head()->GetGameObject().GetTransform().LocalPosition().XY(); }

    // The frame as the window would draw it, kept in the temporary folder.
    engine::Bitmap Screenshot(const std::string& name) { return parlor::test::FrameShot(*engine, name + ".png"); }
    // Pixels within a small distance of the colour.
    static int PixelsOf(const engine::Bitmap& image, engine::Color color) {
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const auto p = image.Pixel(x, y);
                if (std::abs(p.r - color.r * 255) < 12 && std::abs(p.g - color.g * 255) < 12 && std::abs(p.b - color.b * 255) < 12) ++count;
            }
        return count;
    }
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 1e-3f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance && std::abs(a.a - b.a) < tolerance;
}

}  // namespace parlor::arrowsaway::test
