#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace parlor {
class TutorialPopUpItemConfigScriptable;
}

namespace parlor::columnsort {

class ColumnSortAudioInstaller;
class ColumnSortFrameView;

// What a scene on column sort's rods stands on: the one camera that draws the board, backdrop
// and frame (taking over from the boot scene's camera while the scene is shown), the backdrop and
// the frame, in the scene's own colours; its sounds; and the texts of the obstacle pop-ups.
struct ColumnSortStage {
    struct Colors {
        engine::Color Camera;
        engine::Color Background;
        engine::Color Frame;
        engine::Color FrameOverlay;
    };

    engine::Camera* Camera = nullptr;
    engine::SpriteRenderer* Background = nullptr;
    ColumnSortFrameView* Frame = nullptr;
    // The window's size, known from the camera drawing now: the board's first placements (the
    // tutorial's hand and bubble) come before this camera is first drawn.
    engine::Vector2 Screen;

    // Under `content`, a game scene's root content.
    static ColumnSortStage Build(engine::Scene& scene, engine::GameObject& content, const Colors& colors);
    // Column sort's sounds under `content`, their installer on `root`.
    static ColumnSortAudioInstaller& AddAudio(engine::GameObject& root, engine::GameObject& content);
    // The veil and hidden-box pop-ups.
    static std::vector<std::shared_ptr<const TutorialPopUpItemConfigScriptable>> ObstaclePopUps();
};

}  // namespace parlor::columnsort
