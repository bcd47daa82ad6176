/*
 * Plays the tray's clear as a cancellable task: show the skeleton, run one clip, wait out its
 * length, then reset and hide it. One cancellation source marks the current play, and both public
 * effects share it, so starting either one cuts the other short.
 */
#include "Game/Minigames/TileSort/Views/Effects/TileSortClearAnimationView.h"

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::tilesort {

TileSortClearAnimationView::TileSortClearAnimationView() { _receivesUpdates = false; }

TileSortClearAnimationView::~TileSortClearAnimationView() = default;

// Needed before the first play: until a clip is found its length stays 0, and the wait in
// PlayClear with it.
void TileSortClearAnimationView::Init() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton || !skeleton->IsValid()) return;
    skeleton->GetGameObject().SetActive(false);
    const engine::SkeletonData& data = skeleton->Data();
    if (const auto* clip = data.FindAnimation(InLevelAnimationName)) _inLevelAnimationDuration = clip->duration;
    if (const auto* clip = data.FindAnimation(EndLevelAnimationName)) _endLevelAnimationDuration = clip->duration;
}

// Not a coroutine itself, so the blast starts on the call, before the task is handed back.
engine::Task<void> TileSortClearAnimationView::PlayInLevelClearTrayEffect() {
    if (engine::ParticleEmitter* blast = _blastVfx.Get()) blast->Play();
    return PlayClear(InLevelAnimationName, _inLevelAnimationDuration);
}

engine::Task<void> TileSortClearAnimationView::PlayEndLevelClearTrayEffect() {
    return PlayClear(EndLevelAnimationName, _endLevelAnimationDuration);
}

engine::Task<void> TileSortClearAnimationView::PlayClear(std::string_view name, float duration) {
    // Has to come before the new source is stored, or this play would cancel itself.
    CancelActive();
    auto cts = std::make_shared<engine::CancellationTokenSource>();
    _activeCts = cts;
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton && skeleton->IsValid()) {
        skeleton->GetGameObject().SetActive(true);
        skeleton->GetAnimationState().SetAnimation(0, name, false);
    }
    if (engine::ParticleEmitter* explosion = _explosionVfx.Get()) explosion->Play();
    try {
        const engine::CancellationToken token = cts->Token();
        co_await engine::Delay(duration, false, token);
    } catch (const engine::OperationCanceledException&) {
        // A newer clear took over, or the view went: its clean-up is not ours to run.
        co_return;
    }
    // Also catches a cancel that arrived although the wait ended without throwing.
    if (cts->IsCancellationRequested()) co_return;
    // Only an uncancelled play gets here, so the member still holds its own source and not a newer
    // play's.
    _activeCts.reset();
    if (engine::SkeletonAnimation* done = _skeletonAnimation.Get(); done && done->IsValid()) {
        done->GetAnimationState().ClearTracks();
        done->GetSkeleton().SetToSetupPose();
        done->GetGameObject().SetActive(false);
    }
}

// The member is emptied before Cancel, so code that resumes inside the call already finds no
// active play.
void TileSortClearAnimationView::CancelActive() {
    if (!_activeCts) return;
    std::shared_ptr<engine::CancellationTokenSource> cts = std::move(_activeCts);
    cts->Cancel();
}

}  // namespace parlor::tilesort
