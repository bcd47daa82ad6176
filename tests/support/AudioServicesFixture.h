#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/AudioService/AudioService.h"
#include "Services/AudioService/GlobalAudioService.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "support/FakePlayerSettings.h"
#include "support/GlobalContextFixture.h"

namespace parlor::test {

// The audio service and the global audio over a recording backend, booted in a global context.
class AudioServicesTest : public GlobalContextTest {
public:
    AudioServicesTest() {
        system.Attach(*engine);
        AudioService::RegisterEmitterTemplates(engine->Templates());
    }
    ~AudioServicesTest() override { engine::Application::SetPaused(false); }

    void BootServices(bool musicMuted = false, bool soundsMuted = false) {
        settings = &AddService<FakePlayerSettings>();
        settings->SetIsMusicMuted(musicMuted);
        settings->SetIsSoundsMuted(soundsMuted);
        audio = &AddService<AudioService>();
        audio->SetSfxBoostedGroup(boostedGroup);
        global = &AddService<GlobalAudioService>();
        Boot();
    }
    float Param(const char* name) {
        float db = 0;
        EXPECT_TRUE(system.Mixer().GetFloat(name, db)) << name;
        return db;
    }
    engine::NullAudioBackend& Backend() { return static_cast<engine::NullAudioBackend&>(system.Backend()); }
    std::shared_ptr<const engine::AudioClip> Clip(const char* key) { return system.Clips().Get(key); }
    std::vector<std::string> PlayedKeys() {
        std::vector<std::string> keys;
        for (auto& record : Backend().Played()) keys.push_back(record.clipKey);
        return keys;
    }

    engine::AudioSystem system{std::make_unique<engine::NullAudioBackend>()};
    std::optional<engine::AudioGroup> boostedGroup = engine::AudioGroup::SfxBoosted;
    FakePlayerSettings* settings = nullptr;
    AudioService* audio = nullptr;
    GlobalAudioService* global = nullptr;
};

}  // namespace parlor::test
