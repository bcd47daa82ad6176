#pragma once

#include <memory>

#include "Game/Minigames/Common/BoardItemViewBase.h"
#include "Game/Minigames/TileSort/Tile.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class AnimatorController;
class BoxCollider2D;
class SpriteRenderer;
class Transform;
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace parlor {
class IBoardItemAudio;
class ParticlesView;
}

namespace parlor::tilesort {

// One tile on the board and, once tapped, in the tray: its stone and icon, the covered tint,
// the press-and-hold lift, the wrong-tap shake, the flight and the merge.
class TileSortBoardItemView : public BoardItemViewBase {
public:
    static constexpr const char* AutomationId = "TileSortTile";
    static constexpr float TintDuration = 5 / 60.0f;
    static constexpr float HoldReleaseDelay = 0.2f;
    static constexpr float MoveToBoardDuration = 0.25f;
    // The move layer's weight ramps in over this when a held tile sets off.
    static constexpr float MovingLayerRampDuration = 19 / 60.0f;
    static constexpr int MoveLayer = 2;
    static constexpr const char* MoveStartClip = "CLIP_BI_Move_Start";
    // Animator parameters.
    static constexpr const char* Active = "Active";
    static constexpr const char* HintL = "HintL";
    static constexpr const char* HintR = "HintR";
    static constexpr const char* HintF = "HintF";
    static constexpr const char* MatchType = "MatchType";
    static constexpr const char* IsFinal = "IsFinal";
    static constexpr const char* Slide = "Slide";
    static constexpr const char* MoveState = "MoveState";
    static constexpr const char* Pressed = "Pressed";
    static constexpr const char* Released = "Released";
    static constexpr const char* Appear = "Appear";
    static constexpr const char* IdleVarSpeed = "IdleVarSpeed";
    static constexpr const char* VariationIdle = "Variation Idle";

    // The parameters the view sets, a state per reaction.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    void Init(const StoneSprites& sprites, engine::Color inactiveTint, Tile& tile);

    void SetAudioPresenter() override;
    void MakeActive(bool isActive) override;
    void WrongClick(bool hasLeft, bool hasRight) override;
    void PlayTrayAnimation(TrayAnimationType type) override;
    void PlayTraySlide() override;
    void ConfigureLayerOrder(int index) override;
    void ProceedInteraction(InteractionState state) override;
    void StartIdleVariation(int option, float speed) override;
    void StopIdleVariation() override;
    void HandleClick() override;
    void HandleStartClickHolding() override;
    void HandleStopClickHolding(bool isClicked) override;
    engine::Vector3 PositionForParticles() override;

    void SetIsLastTile();
    void PlayImpactParticles();
    void EnableCollider(bool on);
    void PlaySpawnAnimation();
    engine::Tween PlayMoveToBoard(engine::Vector3 target, bool playSound = true);
    // The ribbon behind a flight: on, it starts afresh from where the tile stands; off, its tail fades.
    void SetTrailEmitting(bool on);

    Tile* GetTile() const { return _tile; }
    engine::Color CurrentTint() const;
    bool IsHoldingTile() const { return _isHoldingTile; }
    bool IsMovingToTray() const { return _movingToTray; }
    engine::Signal<Tile&>& OnTileClicked() { return _onTileClicked; }
    bool IsRampingMovingLayer() const { return _movingLayerWeightTween.IsActive(); }

    engine::Ref<engine::SpriteRenderer> stoneSprite;
    engine::Ref<engine::SpriteRenderer> shapeSprite;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Transform> ctrlBase;
    engine::Ref<engine::TrailRenderer> trail;
    // Bursts where the tile lands in the tray's match, in the tile's particle colours.
    engine::Ref<engine::ParticleEmitter> impactParticles;
    // Sparkles around the stone while it is held, in the tile's particle colours.
    engine::Ref<ParticlesView> pressAndHoldParticlesView;
    engine::Vector2 colliderSize{1.9f, 1.9f};
    float colliderOffsetY = 0;
    engine::Vector3 _particlesOffset;
    engine::Color _activeTint = engine::Color::White();

private:
    void TintTo(engine::Color tint);
    void RampMovingLayerWeight();
    // The animator afresh, its move layer at full weight.
    void ResetAnimator();
    void Shake(float direction);

    Tile* _tile = nullptr;
    engine::Color _inactiveTint = engine::Color::White();
    engine::Color _shapeColor = engine::Color::White();
    IBoardItemAudio* _boardItemAudio = nullptr;
    engine::Tween _tintTween;
    engine::Tween _bringToTopLayerTween;
    engine::Tween _shakeTween;
    engine::Tween _movingLayerWeightTween;
    int _cachedSortingLayer = 0;
    bool _isHoldingTile = false;
    bool _movingToTray = false;
    engine::Signal<Tile&> _onTileClicked;
};

}  // namespace parlor::tilesort
