#pragma once

#include <array>
#include <memory>

#include "Framework/Vantor/Helper/LayeredWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace engine

namespace parlor::liquidsort {

class BottleCoverModel;
class BottleModel;
class LiquidSortAudioPresenter;

struct LiquidSortVeilWidgetParam {
    std::shared_ptr<const BottleModel> RodDataModel;
    int SortingOrder = 0;
};

// The veil over a covered bottle, in the colour whose completed bottle lifts it: "idle" plays
// while it covers, "open" once when it is lifted, then it hides.
class LiquidSortVeilWidget : public LayeredWidget<LiquidSortVeilWidgetParam> {
public:
    using Param = LiquidSortVeilWidgetParam;

    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* OpenAnimation = "open";
    static constexpr std::array<const char*, 4> ColorSlotNames{"change_color_1", "change_color_2", "change_color_3", "change_color_4"};

    void Setup(std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder);
    static engine::Task<LiquidSortVeilWidget*> InstantiateSetupAsync(Prefab<LiquidSortVeilWidget> prefab, IPrefabFactoryService& factory,
                                                                     engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                     std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder);

    int GetLayerOrder(int) override { return Params() ? Params()->SortingOrder : 0; }
    // Enabling shows "idle"; disabling without animation hides it unless a reveal runs; disabling
    // with animation starts the one reveal (after delayFrames when at least 1).
    void EnableVeil(bool isEnabled, bool animated, int delayFrames);
    void ConfigureVeil(const BottleCoverModel& coverData);
    void SetVeilVisible(bool visible);
    bool IsVeilVisible() const;
    bool IsRevealing() const { return _isRevealing; }
    engine::Color VeilColor() const { return _veilColor; }

    // Set by the object template: the object shown and hidden, the front animation (required),
    // the back one and the reveal particles (optional).
    engine::Ref<engine::GameObject> _veilObject;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimationBack;
    engine::Ref<engine::ParticleEmitter> _revealParticles;
    int _particlesTriggerFrame = 44;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    engine::Task<void> RevealAsync(int delayFrames);
    engine::Task<void> PlayParticlesAsync(engine::CancellationToken ct);
    void ApplySlotColors(engine::SkeletonAnimation& anim);
    void PlayOn(engine::SkeletonAnimation* anim, const char* name, bool loop);

    LiquidSortAudioPresenter* _liquidSortAudioPresenter = nullptr;
    engine::Color _veilColor = engine::Color::White();
    bool _isRevealing = false;
    // Moves on whenever the veil is shown again, so a reveal still waiting out its delay stops.
    int _revealGeneration = 0;
    engine::Connection _frontHook;
    engine::Connection _backHook;
    engine::Connection _openCompleted;
};

}  // namespace parlor::liquidsort
