#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}

namespace parlor::liquidsort {

// The bottle and its liquid layer as object templates, drawn with the sprite library's glass and
// the layers' meshes.
struct BottleTemplates {
    static constexpr const char* Bottle = "LiquidSort/Bottle";
    static constexpr const char* LiquidLayer = "LiquidSort/LiquidLayer";

    static void Register(engine::TemplateRegistry& templates);

    static void BuildBottle(engine::GameObject& root);
    static void BuildLiquidLayer(engine::GameObject& root);
};

}  // namespace parlor::liquidsort
