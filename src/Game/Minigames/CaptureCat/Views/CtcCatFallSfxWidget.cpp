/*
 * Plays a random drop clip unless a shared limiter refuses it. The limiter's state is static, so
 * every instance counts against the same limits, and a refused sound is dropped, not queued.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"

#include "Contexts/ContextBase.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace parlor::capturecat {

void CtcCatFallSfxWidget::Init(ContextBase& context) { _audioService = context.TryGetService<IAudioService>(); }

void CtcCatFallSfxWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

// Compacts the end times in place: at 1.3, the list 1.2, 1.5 becomes just 1.5. A play ending
// exactly now counts as over.
void CtcCatFallSfxWidget::PurgeExpiredPlays(double now) {
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < _playEndTimesCount; ++i)
        if (_playEndTimes[static_cast<size_t>(i)] > now) _playEndTimes[static_cast<size_t>(kept++)] = _playEndTimes[static_cast<size_t>(i)];
    _playEndTimesCount = kept;
}

bool CtcCatFallSfxWidget::PlayCatFallSfx() {
    const double now = GetEngine().GetTime().TimeSinceStart();
    // A clock behind the last play belongs to a new game clock: nothing of the old one still sounds.
    if (now < _lastPlayTime) {
        _playEndTimesCount = 0;
        _lastPlayTime = -std::numeric_limits<double>::infinity();
    }
    PurgeExpiredPlays(now);
    // Counted after the purge, so finished clips do not block new ones; it also keeps the write
    // below inside the array.
    if (_playEndTimesCount >= MaxSimultaneous) return false;
    if (now - _lastPlayTime < CooldownSeconds) return false;
    if (catFallSfxs.empty()) return false;
    int last = _lastPlayedIndex;
    const int index = SfxUtils::NextNonRepeatingIndex(static_cast<int>(catFallSfxs.size()), last);
    _lastPlayedIndex = last;
    const auto& clip = catFallSfxs[static_cast<size_t>(index)];
    SfxUtils::PlayOnce(_audioService, clip);
    // A null clip counts as zero length and is cleared by the next purge.
    _playEndTimes[static_cast<size_t>(_playEndTimesCount++)] = now + (clip ? clip->Length() : 0.0);
    _lastPlayTime = now;
    return true;
}

}  // namespace parlor::capturecat
