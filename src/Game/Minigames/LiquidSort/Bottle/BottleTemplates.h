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

    // The glass around the bottle's place, in world units: half its width, how far it reaches
    // below and above.
    static constexpr float GlassHalfWidth = 48 * 3.5f / 122;
    static constexpr float GlassBelow = 1.5f - 84 * 3.5f / 122 + 96 * 3.5f / 122;
    static constexpr float GlassAbove = -1.5f + 84 * 3.5f / 122 + 96 * 3.5f / 122;

    static void Register(engine::TemplateRegistry& templates);

    static void BuildBottle(engine::GameObject& root);
    static void BuildLiquidLayer(engine::GameObject& root);
    static void BuildPourStream(engine::GameObject& root);
    static void BuildPourSplash(engine::GameObject& root);
};

}  // namespace parlor::liquidsort
