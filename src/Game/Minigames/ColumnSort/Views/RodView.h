#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace parlor {
class AutomatedInteractionId;
class IHapticsService;
class ParticlesView;
}  // namespace parlor

namespace parlor::columnsort {

class ColumnSortAudioPresenter;
class ColumnSortConfig;
class GlassView;
class RodDataModel;
class RodHintItemView;
class RodItemViewBase;
struct RodItemSprites;
class VeilView;

// One rod: its pieces' views bottom first, veil, completion glass, shadow, hint piece and tap
// area. Heights are world units up the rod from its origin: slot i at 0.13 + 0.3 × i, the fly
// point 0.4 above the top slot's end.
class RodView : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float ShadowFadeTime = 0.15f;

    RodView() { _receivesUpdates = false; }

    void Init(int rodIndex, const RodDataModel& rodModel, float width);
    // Init without a model: sizes, orders, glass, tap area and hint piece; the veil is left alone.
    void Configure(int rodIndex, int capacity, float width);
    // Keeps the haptics service and resolves the sound presenter.
    void SetServices(IHapticsService& hapticsService);
    // The piece view of the model's slot `index`; false when there is none (no piece there, or no
    // template for it).
    bool CreateItemsAtIndex(const RodDataModel& rodModel, int index);
    // The shadow on at once when the rod holds pieces.
    void ConfigureShadow();
    // Lifts (lowers) the top `count` pieces; the last piece's time.
    float MoveItems(int count, bool isUp);
    bool TryRemoveTopItem(RodItemViewBase*& piece);
    // Takes a piece flying in from a rod whose fly point was oldFlyToPoint; its flight time.
    float AddTopItem(RodItemViewBase& piece, int index, engine::Vector3 oldFlyToPoint, bool isRodCompleted);
    // The pieces below a landing run bounce, from the highest down.
    void ChainReaction(bool isCompleted, int count, float firstDuration, float lastDuration);
    float AnimateCompleted(float delay);
    void UndoRodCompleted();
    void RevealTopItem();
    void EnableVeil(bool isEnabled, bool animated);
    void EnableShadow(bool isEnabled, float delay, bool force);
    void AnimateRodAppear(std::function<void()> callback);
    void CreateHintItem();
    // From that template instead of the config's.
    void CreateHintItem(const std::string& templateKey);
    void ConfigureHintItem(const RodItemData& piece);
    void ConfigureHintItem(const RodItemSprites& sprites);
    // A piece made for slot `row` joins the rod on top.
    void AddItem(RodItemViewBase& piece, int row);
    void EnableHintItem(bool isActive);
    void UpdateColliderSize(int capacity, bool isUp);

    void OnPointerDown(engine::PointerEventData& data) override;

    int RodIndex() const { return _rodIndex; }
    int Capacity() const { return _capacity; }
    int RodSortingOrder() const { return _rodSortingOrder; }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    RodItemViewBase* Item(int index) const;
    RodHintItemView* HintItem() const { return _hintItem.Get(); }
    bool IsShadowOn() const { return _isShadowOn; }
    bool IsIceShown() const;
    bool IsLifted() const { return _isLifted; }

    float SlotHeight(int index) const { return itemInitialOffsetOy + itemOffsetOy * static_cast<float>(index); }
    float FlyPointHeight() const;
    float RodHeight() const { return rodMinSizeOy + itemOffsetOy * static_cast<float>(_capacity); }
    // World points.
    engine::Vector3 FlyToPoint() const;
    engine::Vector3 TutorialHandPosition() const;
    engine::Vector3 TutorialBubbleOffset() const;
    engine::Vector3 TutorialHintsPosition() const { return FlyToPoint(); }
    engine::Vector3 TutorialHighlightPosition() const;
    float TutorialHighlightHeight() const { return highlightOffsetOy + FlyPointHeight(); }

    engine::Signal<int>& OnClicked() { return _onClicked; }

    std::shared_ptr<const ColumnSortConfig> cfg;
    // Takes the rod's index as its sub-id.
    engine::Ref<AutomatedInteractionId> automationId;
    engine::Ref<GlassView> glassView;
    engine::Ref<VeilView> veilView;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::SpriteRenderer> rodSprite;
    engine::Ref<engine::SpriteRenderer> baseSprite;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    // The ice over a frozen rod, from the platform below its base to above its top.
    engine::Ref<engine::SpriteRenderer> iceSprite;
    engine::Ref<ParticlesView> appearParticles;
    float flyToOffsetOy = 0.4f;
    float itemInitialOffsetOy = 0.13f;
    float itemOffsetOy = 0.3f;
    float rodMinSizeOy = 0.1f;
    // High enough that the tutorial's bubble clears the top pieces.
    float bubbleOffsetOy = 1.2f;
    float highlightOffsetOy = 0.2f;
    // How far the ice reaches below the rod's origin (over the platform) and above its top.
    float iceBelowOy = 0.2f;
    float iceAboveOy = 0.12f;

private:
    void SetShadowAlpha(float alpha);
    void ShowIce(bool shown);

    int _capacity = 0;
    ColumnSortAudioPresenter* _columnSortAudioPresenter = nullptr;
    IHapticsService* _hapticsService = nullptr;
    engine::Ref<RodHintItemView> _hintItem;
    bool _isShadowOn = false;
    bool _isLifted = false;
    std::vector<engine::Ref<RodItemViewBase>> _items;
    int _rodIndex = -1;
    int _rodSortingOrder = 0;
    engine::Tween _shadowFade;
    engine::Signal<int> _onClicked;
};

}  // namespace parlor::columnsort
