/*
 * Plays the reward multiplication as one pooled sequence made of three steps: the ad button
 * effect, the coin part and the star part. Each resource part waits for its travel effect to end,
 * then starts the landing and the pulse and waits only for the count. SetViews has to come first,
 * because a play copies the view references as they are at that moment. A missing or destroyed
 * view skips its own piece and leaves the rest running.
 */
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"

#include <functional>

#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Utilities/LabelTweenExtensions.h"
#include "Utilities/StepSequence.h"
#include "Utilities/UiTweens.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

// Plays the effect and completes once it has emitted all it will and every particle has ended.
engine::Task<void> PlayEffectAsync(engine::Ref<engine::UiParticleEmitter> effect, engine::CancellationToken ct) {
    if (!effect) co_return;
    effect->GetGameObject().SetActive(true);
    effect->Play();
    // The first check comes a frame after Play, so the effect is not judged by the state it has at
    // the moment it starts.
    co_await engine::NextFrame(ct);
    // A destroyed emitter counts as ended; otherwise this wait would have nothing left that could
    // finish it.
    std::function<bool()> ended = [effect] { return !effect || (!effect->IsEmitting() && effect->ParticleCount() == 0); };
    co_await engine::WaitUntil(ended, ct);
}

// One resource's part: its travel, then its landing, the counter's pulse and the count.
engine::Task<void> PlayResourceAsync(engine::Ref<engine::UiParticleEmitter> travel, engine::Ref<engine::UiParticleEmitter> arrive,
                                     engine::Ref<engine::Transform> counter, engine::Ref<engine::Text> amount, int from, int to,
                                     engine::CancellationToken ct) {
    co_await PlayEffectAsync(travel, ct);
    // Neither the landing nor the pulse below is awaited: both run beside the count, which alone
    // decides when this part ends.
    if (engine::UiParticleEmitter* landing = arrive.Get()) {
        landing->GetGameObject().SetActive(true);
        landing->Play();
    }
    if (engine::Transform* widget = counter.Get())
        UiTweens::Scale(*widget, engine::Vector3::One() * WinPopupRewardMultiplySequenceWidget::CounterPulseScale,
                        WinPopupRewardMultiplySequenceWidget::CounterPulseSeconds)
            .SetEase(engine::Ease::OutBack);
    engine::Text* text = amount.Get();
    if (!text) co_return;
    engine::Tween count = LabelTweenExtensions::DOTextCounter(*text, from, to, WinPopupRewardMultiplySequenceWidget::CountSeconds);
    // The registration has to stay in scope across the wait, so that a cancellation during the
    // count can still reach the tween through the copied handle.
    auto registration = ct.Register([count]() mutable { count.Kill(); });
    co_await count.AwaitCompletion();
    // If the count was killed by a cancellation, this makes the part end as cancelled instead of
    // passing for a finished count.
    ct.ThrowIfCancellationRequested();
}

// Gives the sequence back to its pool only after a play that completed.
engine::Task<void> PlayAndReturnAsync(std::shared_ptr<StepSequence> sequence, engine::CancellationToken ct) {
    // When Play throws, on a cancellation for instance, the line after it is skipped and the
    // sequence is not returned.
    co_await sequence->Play(ct);
    sequence->Return();
}

}  // namespace

void WinPopupRewardMultiplySequenceWidget::SetViews(const Views& views) {
    _adButtonEffect = views.AdButtonEffect;
    _coinTravelEffect = views.CoinTravelEffect;
    _starTravelEffect = views.StarTravelEffect;
    _coinArriveEffect = views.CoinArriveEffect;
    _starArriveEffect = views.StarArriveEffect;
    _coinWidget = views.CoinWidget;
    _starWidget = views.StarWidget;
    _coinAmount = views.CoinAmount;
    _starAmount = views.StarAmount;
}

void WinPopupRewardMultiplySequenceWidget::Setup() { SetParams(std::make_shared<Param>()); }

// This is not a coroutine itself: the four amounts are read before it returns, so the two
// collections need not outlive the call. With 40 coins before and 80 after, the coin label counts
// from 40 to 80 once the coins have travelled.
engine::Task<void> WinPopupRewardMultiplySequenceWidget::PlayAdRewardSequenceAsync(const ResourceCollection& beforeAdRewards,
                                                                                   const ResourceCollection& finalRewards,
                                                                                   engine::CancellationToken cancellationToken) {
    const int coinsBefore = beforeAdRewards.Get(ResourceConfigConstants::Coins).Amount;
    const int coinsAfter = finalRewards.Get(ResourceConfigConstants::Coins).Amount;
    const int starsBefore = beforeAdRewards.Get(ResourceConfigConstants::Stars).Amount;
    const int starsAfter = finalRewards.Get(ResourceConfigConstants::Stars).Amount;

    std::shared_ptr<StepSequence> sequence = StepSequence::Get();
    // The steps capture references and numbers by value and never the widget itself, so they do
    // not depend on its members later on.
    sequence->Append([effect = _adButtonEffect](engine::CancellationToken ct) { return PlayEffectAsync(effect, ct); });
    sequence->Join([travel = _coinTravelEffect, arrive = _coinArriveEffect, counter = _coinWidget, amount = _coinAmount, coinsBefore,
                    coinsAfter](engine::CancellationToken ct) {
        return PlayResourceAsync(travel, arrive, counter, amount, coinsBefore, coinsAfter, ct);
    });
    sequence->Join([travel = _starTravelEffect, arrive = _starArriveEffect, counter = _starWidget, amount = _starAmount, starsBefore,
                    starsAfter](engine::CancellationToken ct) {
        return PlayResourceAsync(travel, arrive, counter, amount, starsBefore, starsAfter, ct);
    });
    return PlayAndReturnAsync(std::move(sequence), cancellationToken);
}

}  // namespace parlor
