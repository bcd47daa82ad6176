#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TemplateRegistry;
}

namespace parlor::liquidsort {

// The bottle, its liquid layer and the stream and splash of a pour into it as object templates,
// drawn with the sprite library's glass, the layers' meshes, a line and particles.
struct BottleTemplates {
    static constexpr const char* Bottle = "LiquidSort/Bottle";
    static constexpr const char* LiquidLayer = "LiquidSort/LiquidLayer";
    static constexpr const char* PourStream = "LiquidSort/PourStream";
    static constexpr const char* PourSplash = "LiquidSort/PourSplash";

    static void Register(engine::TemplateRegistry& templates);

    static void BuildBottle(engine::GameObject& root);
    static void BuildLiquidLayer(engine::GameObject& root);
    static void BuildPourStream(engine::GameObject& root);
    static void BuildPourSplash(engine::GameObject& root);
};

}  // namespace parlor::liquidsort
