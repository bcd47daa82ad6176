#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveOverrides.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Animator;
class BoxCollider2D;
class ParticleEmitter;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace parlor {
class AutomatedInteractionId;
class IHapticsService;
class IModelContainerService;
}  // namespace parlor

namespace parlor::liquidsort {

class BottleController;
class LiquidSortAudioPresenter;
class LiquidSortFreezeWidget;
class LiquidSortStopperWidget;
class LiquidSortVeilWidget;

struct LiquidSortBottleWidgetParam {
    // The bottle's index in the level's bottle list.
    int Id = 0;
    std::shared_ptr<BottleModel> Model;
};

// One bottle on the board: mirrors its model into the bottle controller (liquid, lift, pour),
// owns its veil, ice and cork, plays its sounds and haptics and raises OnClicked when pressed. It
// changes no model; the board drives every visual change through it.
class LiquidSortBottleWidget : public VTWidget<LiquidSortBottleWidgetParam>,
                               public IBoosterHighlightable,
                               public engine::IPointerDownHandler {
public:
    using Param = LiquidSortBottleWidgetParam;

    // The animator's parameters.
    static const int Appearing;
    static const int Filled;
    static const int BoosterShuffle;
    static const int FreezeShatter;

    static constexpr float ShuffleStepSeconds = 0.9166667f;
    static constexpr float FakeShuffleStepSeconds = 0.6111111f;
    static constexpr int UnfreezeDelayFrames = 5;

    void Setup(int id, std::shared_ptr<BottleModel> model);
    static engine::Task<LiquidSortBottleWidget*> InstantiateSetupAsync(Prefab<LiquidSortBottleWidget> prefab, IPrefabFactoryService& factory,
                                                                       engine::Vector3 globalPosition, engine::GameObject* parent, int id,
                                                                       std::shared_ptr<BottleModel> model);

    BottleController* Controller() const { return _controller.Get(); }
    int Capacity() const { return Params() && Params()->Model ? Params()->Model->Capacity() : 0; }
    int Index() const { return Params() ? Params()->Id : -1; }
    engine::Vector3 OriginalPosition() const;
    // The base the overlays' orders are counted from: capacity × 100 + 100.
    int RodSortingOrder() const { return _rodSortingOrder; }
    bool HasTriggeredCompletedAnimation() const { return _hasTriggeredCompletedAnimation; }
    LiquidSortVeilWidget* Veil() const { return _veilWidget.Get(); }
    LiquidSortFreezeWidget* Freeze() const { return _freezeWidget.Get(); }
    LiquidSortStopperWidget* Stopper() const { return _stopperWidget.Get(); }
    engine::Signal<LiquidSortBottleWidget&>& OnClicked() { return _onClicked; }

    // Draws the model's units (or the given ones), bottom first, up to the first empty slot; a
    // hidden unit in the view config's hidden colour.
    void FillBottle();
    void FillBottle(const std::vector<BottleItemModel>& waterModels);
    void SelectBottle(bool isUp);
    engine::Task<void> PourFromTo(LiquidSortBottleWidget& to, int pourCount);
    // Once per completion: sound, haptic, "Filled", the cork 46 frames on; the bottle draws above
    // the others for 10 frames.
    engine::Task<void> AnimateCompleted();
    void RevertCompleted();
    engine::Task<void> RevealTopItem(engine::Color color, int count);
    engine::Task<void> RevealItem(engine::Color color, int index);
    void RevealBottleVeil(int delayFrames);
    void UnfreezeBottle();
    void AnimateExtraAppear();
    void AddLiquid(const BottleItemModel& waterModel, int count);
    void RemoveTopLiquid(int count);
    engine::Task<void> RemoveTopLiquidInPlace(int count);
    engine::Task<void> AddLiquidInPlace(const BottleItemModel& waterModel, int count);
    // Shakes for 110 frames, redrawing the units halfway with the revealed ones hidden, then
    // revealing those together.
    engine::Task<void> ShakeAndUpdate(std::vector<BottleItemModel> items, std::vector<int> revealedIndexes);
    // Shakes, shows `shuffled`, then `original` again: three steps of 0.611 s.
    engine::Task<void> ShowFakeShuffle(std::vector<BottleItemModel> shuffled, std::vector<BottleItemModel> original);
    void ToggleAppearingAnimation(bool isAppearing);
    void ApplyWaveOverrides(const WaveOverrides& overrides);
    void ClearWaveOverrides();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    std::shared_ptr<const IGameItemModel> GameItemModel() const override;
    // The whole bottle draws on that layer (GameObjectLayers) through its sorting group.
    void SetGameObjectLayer(int layer) override;

    // Set by the object template.
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<LiquidSortVeilWidget> _veilWidget;
    engine::Ref<LiquidSortFreezeWidget> _freezeWidget;
    engine::Ref<LiquidSortStopperWidget> _stopperWidget;
    engine::Ref<BottleController> _controller;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _bottleFront;
    engine::Ref<engine::SpriteRenderer> _bottleBack;
    engine::Ref<engine::ParticleEmitter> _appearParticles;
    // "Bottle", its index as the sub-id.
    engine::Ref<AutomatedInteractionId> _automationId;
    int _completeAnimationDuration = 10;  // frames
    int _corkDisplayFrame = 46;           // frames
    int _completeAnimationSortingBoost = 100;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    // Raises the bottle's sorting order for its life, however the animation holding it ends.
    class SortingBoost {
    public:
        SortingBoost(LiquidSortBottleWidget& bottle, int boost);
        SortingBoost(SortingBoost&& other) noexcept : _bottle(std::move(other._bottle)), _order(other._order) { other._bottle = {}; }
        SortingBoost(const SortingBoost&) = delete;
        SortingBoost& operator=(const SortingBoost&) = delete;
        SortingBoost& operator=(SortingBoost&&) = delete;
        ~SortingBoost();

    private:
        // A coroutine frame holding the boost may be destroyed after the bottle.
        engine::Ref<LiquidSortBottleWidget> _bottle;
        int _order;
    };

    // The shuffle's first moment: one order up and the "BoosterShuffle" trigger.
    SortingBoost StartShuffleShake();
    engine::Color UnitColor(const BottleItemModel& unit) const;
    engine::Color HiddenColor() const;
    int SortingOrder() const;
    void SetSortingOrder(int order);

    IHapticsService* _hapticsService = nullptr;
    LiquidSortAudioPresenter* _liquidSortAudioPresenter = nullptr;
    IModelContainerService* _modelContainers = nullptr;  // the level's container, read for its view config
    bool _hasTriggeredCompletedAnimation = false;
    int _rodSortingOrder = 0;
    engine::Signal<LiquidSortBottleWidget&> _onClicked;
    engine::Connection _rising;
    engine::Connection _lowering;
    engine::Connection _draining;
};

}  // namespace parlor::liquidsort
