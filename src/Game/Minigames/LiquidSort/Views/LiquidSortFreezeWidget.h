#pragma once

#include <memory>

#include "Framework/Vantor/Helper/LayeredWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace parlor::liquidsort {

class BottleModel;
class LiquidSortAudioPresenter;

struct LiquidSortFreezeWidgetParam {
    std::shared_ptr<const BottleModel> RodDataModel;
    int SortingOrder = 0;
};

// The ice over a frozen bottle, with its idle glints; thawing bursts shards and clears the ice 5
// frames later.
class LiquidSortFreezeWidget : public LayeredWidget<LiquidSortFreezeWidgetParam> {
public:
    using Param = LiquidSortFreezeWidgetParam;

    static constexpr int ThawFrames = 5;

    void Setup(std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder);
    static engine::Task<LiquidSortFreezeWidget*> InstantiateSetupAsync(Prefab<LiquidSortFreezeWidget> prefab,
                                                                       IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                       engine::GameObject* parent,
                                                                       std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder);

    int GetLayerOrder(int) override { return Params() ? Params()->SortingOrder : 0; }
    void EnableFreeze(bool isEnabled, bool animated);
    void SetFrozenVisible(bool isEnabled);
    bool IsFrozenVisible() const;

    // Set by the object template; the shards lie outside the widget's object, so they fly on
    // once the ice is hidden.
    engine::Ref<engine::SpriteRenderer> _freezeSprite;
    engine::Ref<engine::ParticleEmitter> _idleParticles;
    engine::Ref<engine::ParticleEmitter> _revealParticles;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    LiquidSortAudioPresenter* _liquidSortAudioPresenter = nullptr;
    engine::Tween _thaw;
};

}  // namespace parlor::liquidsort
