#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// Opens a backend (the sound device, which can take a tenth of a second, or longer when it
// fails) on its own thread, so the first frame does not wait for it: at once, or from the first
// StartOpening() when made with Opening::OnRequest (never, if that is not called). Until it is open, voices
// are kept as a recorder would and their positions follow the frame time; when it opens, the
// voices still playing start on it (a loop from its start) and every later call goes to it.
class DeferredAudioBackend final : public IAudioBackend {
public:
    using Opener = std::function<std::unique_ptr<IAudioBackend>()>;
    enum class Opening { Now, OnRequest };
    explicit DeferredAudioBackend(Opener open, Opening when = Opening::Now);
    ~DeferredAudioBackend() override;
    DeferredAudioBackend(const DeferredAudioBackend&) = delete;
    DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

    // "deferred" until the opened backend is adopted, then that backend's name.
    std::string_view Name() const override;
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    // Adopts the opened backend once it is ready, then advances whichever plays.
    void Advance(float dt) override;

    bool Adopted() const { return _device != nullptr; }
    bool OpeningStarted() const { return _opener.joinable() || _device != nullptr; }
    // Starts the opener's thread, once.
    void StartOpening();
    // Starts the opener if need be, blocks until it has finished and adopts what it made (tests).
    void WaitForDevice();

private:
    void Adopt();
    VoiceId Mapped(VoiceId voice) const;

    std::packaged_task<std::unique_ptr<IAudioBackend>()> _task;
    std::future<std::unique_ptr<IAudioBackend>> _opening;
    std::thread _opener;
    std::unique_ptr<IAudioBackend> _device;
    std::unordered_map<VoiceId, AudioVoice> _pending;
    std::unordered_map<VoiceId, VoiceId> _ids;  // ours to the device's
};

}  // namespace engine
