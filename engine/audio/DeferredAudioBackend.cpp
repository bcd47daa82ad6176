/*
 * Stands in for a backend that another thread is opening. Until adoption, voices live in _pending
 * and run on frame time; Adopt then replays them on the device and fills _ids, which translates
 * the ids callers already hold. The opener's thread shares nothing with the rest but the future's
 * result, so _pending, _ids and _device need no lock as long as calls come from one thread.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <chrono>
#include <iterator>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

DeferredAudioBackend::DeferredAudioBackend(Opener open, Opening when)
    : _task([open = std::move(open)]() -> std::unique_ptr<IAudioBackend> {
          auto backend = open ? open() : nullptr;
          return backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
      }),
      _opening(_task.get_future()) {
    if (when == Opening::Now) StartOpening();
}

void DeferredAudioBackend::StartOpening() {
    // A packaged_task can run once. Moving it into the thread leaves _task invalid, which together
    // with OpeningStarted() makes further calls do nothing.
    if (OpeningStarted() || !_task.valid()) return;
    _opener = std::thread(std::move(_task));
}

DeferredAudioBackend::~DeferredAudioBackend() {
    // Destroying a joinable std::thread terminates the process, so this waits for the opener,
    // however long it takes.
    if (_opener.joinable()) _opener.join();
}

std::string_view DeferredAudioBackend::Name() const { return _device ? _device->Name() : "deferred"; }

void DeferredAudioBackend::WaitForDevice() {
    if (_device) return;
    StartOpening();
    _opening.wait();
    Adopt();
}

void DeferredAudioBackend::Adopt() {
    if (_opener.joinable()) _opener.join();
    try {
        // get() rethrows whatever the opener threw; that ends up as a NullAudioBackend, like a
        // null result. It also uses up the future, so Adopt must run once, which callers ensure by
        // checking _device.
        _device = _opening.get();
    } catch (...) {
        _device = nullptr;
    }
    if (!_device) _device = std::make_unique<NullAudioBackend>();
    for (auto& [id, voice] : _pending) {
        // A request carries no position, so a voice starts at the beginning of its clip whatever
        // its pending position was.
        VoiceRequest request{voice.clip, voice.group, voice.volume, voice.pitch, voice.loop};
        VoiceId started = _device->Play(request);
        // Without an entry in _ids the caller's id simply reads as inactive, as if the sound had
        // ended.
        if (!started) continue;
        if (voice.paused) _device->SetPaused(started, true);
        // If the caller holds 5 and the device answers 9, the entry is 5 to 9, and Stop(5) becomes
        // Stop(9).
        _ids.emplace(id, started);
    }
    _pending.clear();
}

VoiceId DeferredAudioBackend::Mapped(VoiceId voice) const {
    auto it = _ids.find(voice);
    return it == _ids.end() ? 0 : it->second;
}

VoiceId DeferredAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    VoiceId id = NewVoiceId();
    if (_device) {
        VoiceId started = _device->Play(request);
        if (!started) return 0;
        _ids.emplace(id, started);
        return id;
    }
    AudioVoice voice;
    voice.clip = request.clip;
    voice.group = request.group;
    voice.volume = request.volume;
    voice.pitch = request.pitch;
    voice.loop = request.loop;
    _pending.emplace(id, std::move(voice));
    return id;
}

void DeferredAudioBackend::Stop(VoiceId voice) {
    if (!_device) {
        _pending.erase(voice);
        return;
    }
    if (VoiceId mapped = Mapped(voice)) _device->Stop(mapped);
    _ids.erase(voice);
}

void DeferredAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (!_device) {
        if (auto it = _pending.find(voice); it != _pending.end()) it->second.paused = paused;
        return;
    }
    if (VoiceId mapped = Mapped(voice)) _device->SetPaused(mapped, paused);
}

void DeferredAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (!_device) {
        if (auto it = _pending.find(voice); it != _pending.end()) it->second.volume = volume;
        return;
    }
    if (VoiceId mapped = Mapped(voice)) _device->SetVolume(mapped, volume);
}

bool DeferredAudioBackend::IsActive(VoiceId voice) const {
    if (!_device) return _pending.count(voice) > 0;
    VoiceId mapped = Mapped(voice);
    return mapped && _device->IsActive(mapped);
}

float DeferredAudioBackend::Position(VoiceId voice) const {
    if (!_device) {
        auto it = _pending.find(voice);
        return it == _pending.end() ? 0.0f : it->second.position;
    }
    VoiceId mapped = Mapped(voice);
    return mapped ? _device->Position(mapped) : 0.0f;
}

void DeferredAudioBackend::Advance(float dt) {
    // A zero wait only polls, so the frame never blocks on an unfinished opening. Adopting before
    // the advance below lets the device take this frame's time too.
    if (!_device && _opener.joinable() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Adopt();
    if (_device) {
        _device->Advance(dt);
        // Forget ids of voices the device has finished.
        for (auto it = _ids.begin(); it != _ids.end();) it = _device->IsActive(it->second) ? std::next(it) : _ids.erase(it);
        return;
    }
    // A voice that ends before the device opens is dropped unheard: a 0.05 s click is gone if
    // opening takes 0.1 s.
    for (auto it = _pending.begin(); it != _pending.end();) it = it->second.Advance(dt) ? std::next(it) : _pending.erase(it);
}

}  // namespace engine
