#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
class SkeletonData;
class TemplateRegistry;
}  // namespace engine

namespace parlor::liquidsort {

// The liquid-sort board's object templates, drawn from the sprite library's shapes: the bottle
// widget with its veil, ice and cork, the platform row, the board camera, the backdrop with one
// look per difficulty, the twinkling stars and the scene's sounds.
struct LiquidSortWidgetTemplates {
    static constexpr const char* Bottle = "LiquidSort/BottleWidget";
    static constexpr const char* Veil = "LiquidSort/Veil";
    static constexpr const char* Freeze = "LiquidSort/Freeze";
    static constexpr const char* Stopper = "LiquidSort/Stopper";
    static constexpr const char* Platform = "LiquidSort/Platform";
    static constexpr const char* Camera = "LiquidSort/Camera";
    static constexpr const char* Background = "LiquidSort/Background";
    static constexpr const char* Stars = "LiquidSort/Stars";
    static constexpr const char* Star = "LiquidSort/Star";
    static constexpr const char* Audio = "LiquidSort/Audio";
    // What the play-on popup shows for liquid sort: a fresh empty bottle joining the board.
    static constexpr const char* PlayOnContent = "LiquidSort/PlayOnContent";

    static void Register(engine::TemplateRegistry& templates);

    // The veil's skeleton: "idle", "open" and the four colour slots.
    static std::shared_ptr<const engine::SkeletonData> VeilSkeleton();
    // The bottle's states: "Idle", "Appearing", "Filled" (its "cork" event at frame 46), "Shuffle", "Shatter".
    static std::shared_ptr<const engine::AnimatorController> BottleAnimator();

    static void BuildBottle(engine::GameObject& root);
    static void BuildVeil(engine::GameObject& root);
    static void BuildFreeze(engine::GameObject& root);
    static void BuildStopper(engine::GameObject& root);
    static void BuildPlatform(engine::GameObject& root);
    static void BuildCamera(engine::GameObject& root);
    static void BuildBackground(engine::GameObject& root);
    static void BuildStars(engine::GameObject& root);
    static void BuildStar(engine::GameObject& root);
    static void BuildAudio(engine::GameObject& root);
    static void BuildPlayOnContent(engine::GameObject& root);
};

}  // namespace parlor::liquidsort
