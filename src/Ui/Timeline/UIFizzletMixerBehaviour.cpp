/*
 * Turns each evaluated timeline frame into calls on the bound emitter, with one template body
 * serving both emitter types. The first input with a positive weight counts as the active clip. A
 * running game acts only on entering and leaving clips, tracked by _wasPlaying; editing moves the
 * effect on from the time kept in _lastClipTime.
 */
#include "Ui/Timeline/UIFizzletMixerBehaviour.h"

#include <algorithm>

#include "engine/ui/UiParticleEmitter.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {

void UIFizzletMixerBehaviour::ProcessFrame(engine::Component* boundObject, std::span<const Input> inputs, bool gameRunning) {
    if (auto* ui = dynamic_cast<engine::UiParticleEmitter*>(boundObject)) Drive(*ui, inputs, gameRunning);
    else if (auto* world = dynamic_cast<engine::ParticleEmitter*>(boundObject)) Drive(*world, inputs, gameRunning);
}

template <class Emitter>
void UIFizzletMixerBehaviour::Drive(Emitter& emitter, std::span<const Input> inputs, bool gameRunning) {
    auto active = std::find_if(inputs.begin(), inputs.end(), [](const Input& input) { return input.weight > 0; });
    if (active == inputs.end()) {
        if (gameRunning && _wasPlaying) {
            emitter.Stop(true);
            _wasPlaying = false;
        } else if (!gameRunning) {
            // Forgetting the time makes the next clip entered simulate from its start, even at a
            // later local time.
            _lastClipTime = -1;
        }
        return;
    }
    if (gameRunning) {
        // Restart once on entering the clip, then let the effect run on its own.
        if (!_wasPlaying) {
            emitter.Stop(true);
            emitter.Play();
            _wasPlaying = true;
        }
        return;
    }
    const float t = static_cast<float>(active->localTime);
    float from = _lastClipTime;
    if (_lastClipTime < 0 || t < _lastClipTime) {
        // Going back means simulating again from the start.
        emitter.Stop(true);
        emitter.Play();
        from = 0;
    }
    // From 0 to 0.05 s this runs one step of 1/30 s and one of about 0.017 s; an unchanged time
    // runs none.
    for (float remaining = t - from; remaining > 0;) {
        float step = std::min(remaining, kScrubStep);
        emitter.Simulate(step);
        remaining -= step;
    }
    _lastClipTime = t;
}

}  // namespace parlor
