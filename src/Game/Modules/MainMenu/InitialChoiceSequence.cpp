/*
 * Builds one tween sequence that grows the chosen card, swaps it with the first card, unlocks it
 * and then reports back. The timeline is laid out up front in Play, while the callbacks run later
 * and so look the card up again through a reference. With both containers present, the unlock
 * comes about 1.0 s in and `chosen` about 2.1 s in.
 */
#include "Game/Modules/MainMenu/InitialChoiceSequence.h"

#include <utility>

#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

engine::Tween MoveTo(engine::Transform& transform, engine::Vector3 target) {
    // The tween outlives this call, so both lambdas hold a reference and do nothing harmful once
    // the transform is gone.
    engine::Ref<engine::Transform> ref(&transform);
    return engine::Tweens::To([ref] { return ref.Get() ? ref.Get()->Position() : engine::Vector3{}; },
                              [ref](engine::Vector3 position) {
                                  if (engine::Transform* live = ref.Get()) live->SetPosition(position);
                              },
                              target, 0.2f);
}

// Starts fast and settles slowly: halfway through, 1 - 0.5^5 is already about 0.97.
float OutQuint(float t) {
    const float u = 1 - t;
    return 1 - u * u * u * u * u;
}

}  // namespace

void InitialChoiceSequence::Play(MultiGameplayCellView* chosenCard, MultiGameplayCellView* firstCard, IGlobalAudio* audio,
                                 std::shared_ptr<const engine::AudioClip> unlockClip, std::function<void()> chosen) {
    // A second call replaces the running sequence, so two of them never move the same card.
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    engine::RectTransform* a = chosenCard ? chosenCard->TweenContainer() : nullptr;
    engine::RectTransform* b = firstCard ? firstCard->TweenContainer() : nullptr;
    if (a && b) {
        if (engine::GameObject* glow = chosenCard->GetParts().initialSelectGlow) glow->SetActive(true);
        // Both places are read before anything moves. The swap needs these fixed values, since
        // each card leaves its place while the other is heading for it.
        const engine::Vector3 from = a->Position();
        const engine::Vector3 to = b->Position();
        engine::Transform& at = a->GetTransform();
        engine::Transform& bt = b->GetTransform();
        _sequence.Append(engine::Tweens::ScaleLocal(at, GrowScale, 0.2f).SetEase(OutQuint));
        _sequence.AppendInterval(0.3f);
        _sequence.Append(MoveTo(at, to));
        // The first card chosen moves onto its own place: one tween on it, not two.
        if (&at != &bt) _sequence.Join(MoveTo(bt, from));
        // Joined to the move, so the card shrinks back to full size while it travels.
        _sequence.Join(engine::Tweens::ScaleLocal(at, 1.0f, 0.2f));
        _sequence.AppendInterval(0.3f);
        engine::Ref<MultiGameplayCellView> card(chosenCard);
        _sequence.AppendCallback([card, audio, clip = std::move(unlockClip)] {
            MultiGameplayCellView* live = card.Get();
            if (!live) return;
            if (engine::Animator* animator = live->GetGameObject().GetComponentInChildren<engine::Animator>(true)) {
                animator->SetEnabled(true);
                animator->SetTrigger(InitialGameUnlockTrigger);
            }
            if (audio && clip) audio->PlaySfx(clip, false);
            // Changes what this card shows, not the grid's entry; a later RefreshCellView goes by
            // the entry again.
            live->SetCurrentState(LevelSequenceState::Unlocked);
            live->PlayMainMenuUnlock();
        });
        _sequence.AppendInterval(1.1f);
    }
    // Stands outside the block above, so the choice is still reported when there is nothing to
    // animate.
    _sequence.AppendCallback(std::move(chosen));
    _sequence.SetLink(GetGameObject());
}

}  // namespace parlor
