#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

// A small "+N" label of gained coins that rises and counts up over a coin burst.
class FlyingCoinsView : public engine::Component {
public:
    static constexpr int FadeInFrames = 5;
    static constexpr float CountSeconds = 1.0f;
    static constexpr float RiseUnits = 30.0f;
    static constexpr float RiseSeconds = 1.5f;

    FlyingCoinsView() { _receivesUpdates = false; }

    // Set by the object template.
    void SetViews(engine::Text* text, engine::GameObject* particles);

    void SetCoinsCount(std::int32_t count) { _coinsCount = count; }
    void SetCoinsText(std::int32_t count);
    void EnableView(bool isEnabled);
    // On: fades in, counts from 1 to the coins count, rises and pops; off: fades out and hides.
    void EnableText(bool isEnabled);
    engine::Tween AnimateCounter(std::int32_t from, std::int32_t to);

private:
    void SetTextAlpha(float alpha);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _particles;
    std::int32_t _coinsCount = 0;
};

}  // namespace parlor
