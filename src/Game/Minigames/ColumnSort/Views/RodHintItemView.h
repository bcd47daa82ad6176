#pragma once

#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::columnsort {

// The faint piece that shows where a lifted run would land.
class RodHintItemView : public RodItemViewBase {
public:
    static constexpr float ShownAlpha = 0.3f;

    void Init(const RodItemSprites& sprites);
    // Fades in (0 to 0.3 alpha, scale 0.7 to 1) or out over 5 frames; nothing when already so.
    void EnableHintItem(bool isActive);
    bool IsHintActive() const { return _isHintActive; }

    engine::Ref<engine::SpriteRenderer> front;
    engine::Ref<engine::SpriteRenderer> back;

private:
    void SetAlpha(float alpha);
    float Alpha() const;

    engine::Tween _hintItemTween;
    bool _isHintActive = false;
};

}  // namespace parlor::columnsort
