/*
 * Declares the open piece, which layers sprites, glow and an animator-driven squash over the
 * shared rod movement. Sprite, glow and visual references may be unset, and the code then skips
 * that part. Init gives the look and starts with the glow off; Move and FlyToRod change the glow
 * later.
 */
#pragma once

#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace parlor::columnsort {

// A visible piece: front and back parts around the rod, and two glows shown while it is lifted.
class RodItemView : public RodItemViewBase {
public:
    void Init(const RodItemSprites& sprites);
    void Reveal() override;
    engine::EaseFunction GetFlyCurveType(FlyCurveType type) override;
    float Move(float moveToOy, bool isUp, int indexInAnimation, int indexInRodFromTop, int capacity) override;
    float FlyToRod(engine::Vector3 toPos, float toOy, int index, engine::Vector3 oldFlyTo, int itemsCount, int capacity,
                   bool isRodCompleted) override;

    const RodItemSprites& Sprites() const { return _sprites; }
    bool IsGlowing() const;

    engine::Ref<engine::SpriteRenderer> front;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::SpriteRenderer> activeSpriteGlow;
    engine::Ref<engine::SpriteRenderer> activeSpriteOutlineGlow;
    // What the animator's states squash and stretch.
    engine::Ref<engine::Transform> visual;
    // The three flight curves are optional; an empty one means linear.
    engine::EaseFunction flySameLevelCurve;
    engine::EaseFunction flyUpLevelCurve;
    engine::EaseFunction flyDownLevelCurve;

protected:
    void Awake() override;

private:
    void SetGlow(bool on);
    void OnStateEntered(const std::string& state);

    // Own copy of what Init was given, so the caller's may go away.
    RodItemSprites _sprites;
    // Made in Awake if there is an animator; its handler captures this view.
    engine::Connection _stateEntered;
};

}  // namespace parlor::columnsort
