#pragma once

namespace engine {
class SceneRegistry;
class TemplateRegistry;
}  // namespace engine

namespace parlor::liquidsort {

// The liquid-sort scene: its static, board and highlight cameras, the level's root view, the
// tutorial with the obstacle pop-ups, the HUD and the installer of its services.
struct LiquidSortScene {
    // The root view's template: the board's widgets join it.
    static constexpr const char* ViewTemplate = "LiquidSort/GameView";

    static void Register(engine::SceneRegistry& scenes);
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace parlor::liquidsort
