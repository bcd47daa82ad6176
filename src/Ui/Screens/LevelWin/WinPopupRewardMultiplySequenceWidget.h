#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class ResourceCollection;

struct WinPopupRewardMultiplySequenceWidgetParam {};

// A multiplied level reward played out: an effect on the ad button while coins and stars travel
// to their counters, which pulse and count up from the amount before to the amount after.
class WinPopupRewardMultiplySequenceWidget : public VTWidget<WinPopupRewardMultiplySequenceWidgetParam> {
public:
    using Param = WinPopupRewardMultiplySequenceWidgetParam;
    static constexpr float CounterPulseScale = 1.2f;
    static constexpr float CounterPulseSeconds = 0.25f;
    static constexpr float CountSeconds = 0.5f;

    struct Views {
        engine::UiParticleEmitter* AdButtonEffect = nullptr;
        engine::UiParticleEmitter* CoinTravelEffect = nullptr;
        engine::UiParticleEmitter* StarTravelEffect = nullptr;
        engine::UiParticleEmitter* CoinArriveEffect = nullptr;
        engine::UiParticleEmitter* StarArriveEffect = nullptr;
        engine::Transform* CoinWidget = nullptr;
        engine::Transform* StarWidget = nullptr;
        engine::Text* CoinAmount = nullptr;
        engine::Text* StarAmount = nullptr;
    };
    void SetViews(const Views& views);

    void Setup();
    // A fresh pooled sequence each call; it goes back to its pool once the play has completed.
    engine::Task<void> PlayAdRewardSequenceAsync(const ResourceCollection& beforeAdRewards, const ResourceCollection& finalRewards,
                                                 engine::CancellationToken cancellationToken);

    engine::Text* CoinAmount() const { return _coinAmount.Get(); }
    engine::Text* StarAmount() const { return _starAmount.Get(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::UiParticleEmitter> _adButtonEffect;
    engine::Ref<engine::UiParticleEmitter> _coinTravelEffect;
    engine::Ref<engine::UiParticleEmitter> _starTravelEffect;
    engine::Ref<engine::UiParticleEmitter> _coinArriveEffect;
    engine::Ref<engine::UiParticleEmitter> _starArriveEffect;
    engine::Ref<engine::Transform> _coinWidget;
    engine::Ref<engine::Transform> _starWidget;
    engine::Ref<engine::Text> _coinAmount;
    engine::Ref<engine::Text> _starAmount;
};

}  // namespace parlor
