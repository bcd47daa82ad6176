/*
 * Checks a backend that takes play calls at once while its real device opens on another thread.
 * Until the device is there, voices are tracked and timed without sound; on adoption those still
 * active are started on the device under the ids already given out. The fixture holds the opener
 * back with a promise, so a test can act before the device exists and then call Open to let it
 * through. Other tests cover openers that fail and opening on request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

using namespace engine;

// Builds a silent clip at 1000 frames a second, so lengths are easy to follow: 0.05 s is 50
// frames.
std::shared_ptr<const AudioClip> Clip(const char* key, float seconds) {
    return std::make_shared<AudioClip>(key, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1000);
}

// The "device" is a recorder the test lets open when it chooses.
class DeferredAudioBackendTest : public ::testing::Test {
protected:
    // The opener runs on the backend's thread and blocks until Open. It sets opened before handing
    // the device over, so the test may read that pointer once WaitForDevice has returned.
    DeferredAudioBackendTest()
        : backend([this]() -> std::unique_ptr<IAudioBackend> {
              _release.get_future().wait();
              auto device = std::make_unique<NullAudioBackend>();
              opened = device.get();
              return device;
          }) {}
    // A test that ended early would otherwise leave the opener blocked on the promise while the
    // backend is being destroyed.
    ~DeferredAudioBackendTest() override { Open(); }
    // A promise can be fulfilled once and throws on a second try. The flag allows for both the
    // test and the destructor calling this.
    void Open() {
        if (!_released) _release.set_value();
        _released = true;
        backend.WaitForDevice();
    }
    // Needs a device, so it may be called only after Open; before that, opened is null.
    std::vector<std::string> Started() const {
        std::vector<std::string> keys;
        for (auto& record : opened->Played()) keys.push_back(record.clipKey + (record.loop ? " loop" : ""));
        return keys;
    }

private:
    // Made before the backend, whose opener thread waits on it from the start.
    std::promise<void> _release;
    bool _released = false;

public:
    // Declared before the backend so that its null initializer has run before the opener thread
    // can store a pointer here.
    NullAudioBackend* opened = nullptr;
    DeferredAudioBackend backend;
};

TEST_F(DeferredAudioBackendTest, VoicesKeepTimeUntilTheDeviceOpensAndThoseStillPlayingStartOnIt) {
    VoiceId music = backend.Play({Clip("music", 8), AudioGroup::Music, 0.5f, 1, true});
    VoiceId click = backend.Play({Clip("click", 0.05f), AudioGroup::Sfx, 1, 1, false});
    VoiceId chime = backend.Play({Clip("chime", 1), AudioGroup::Sfx, 1, 1, false});
    VoiceId stopped = backend.Play({Clip("pop", 1), AudioGroup::Sfx, 1, 1, false});
    VoiceId paused = backend.Play({Clip("whoosh", 1), AudioGroup::Sfx, 1, 1, false});
    // These three calls come before there is a device, so their effect has to be kept and carried
    // over: the stopped voice must not start, the paused one must stay still, and the music must
    // start at 0.25.
    backend.Stop(stopped);
    backend.SetPaused(paused, true);
    backend.SetVolume(music, 0.25f);
    EXPECT_EQ(backend.Name(), "deferred");
    EXPECT_EQ(backend.Play({nullptr, AudioGroup::Sfx, 1, 1, false}), 0u) << "no clip, no voice";

    backend.Advance(0.1f);  // the device is still opening
    EXPECT_FALSE(backend.Adopted());
    EXPECT_TRUE(backend.IsActive(music));
    EXPECT_FALSE(backend.IsActive(click)) << "ended before the device was there";
    EXPECT_NEAR(backend.Position(chime), 0.1f, 1e-5f);
    EXPECT_NEAR(backend.Position(paused), 0.0f, 1e-5f);
    EXPECT_FALSE(backend.IsActive(stopped));

    Open();
    EXPECT_TRUE(backend.Adopted());
    EXPECT_EQ(backend.Name(), "null");
    std::vector<std::string> started = Started();
    // The order in which waiting voices start on the device is not part of the check, so the names
    // are sorted first.
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, (std::vector<std::string>{"chime", "music loop", "whoosh"}));
    for (auto& record : opened->Played())
        if (record.clipKey == "music") {
            EXPECT_FLOAT_EQ(record.volume, 0.25f) << "the volume set while opening";
        }
    EXPECT_TRUE(backend.IsActive(paused));
    backend.Advance(0.5f);
    EXPECT_NEAR(backend.Position(paused), 0.0f, 1e-5f) << "still paused on the device";
    // The 0.1 s spent waiting is not carried over: the chime starts from its beginning on the
    // device, so it stands at 0.5 and not 0.6.
    EXPECT_NEAR(backend.Position(chime), 0.5f, 1e-5f);

    // From now on every call reaches the device, under the ids handed out before.
    backend.Stop(music);
    EXPECT_FALSE(backend.IsActive(music));
    // The chime and the paused whoosh are what remains.
    EXPECT_EQ(opened->ActiveCount(), 2u);
    VoiceId later = backend.Play({Clip("win", 1), AudioGroup::Sfx, 1, 1, false});
    EXPECT_TRUE(backend.IsActive(later));
    EXPECT_EQ(opened->Played().back().clipKey, "win");
    // The chime would be at 1.5 s of its 1 s, and the new voice just reaches its end, so both are
    // over.
    backend.Advance(1);
    EXPECT_FALSE(backend.IsActive(later));
    EXPECT_FALSE(backend.IsActive(chime));
}

TEST(DeferredAudioBackendFailureTest, AnOpenerThatFailsLeavesARecorder) {
    struct Case {
        const char* name;
        DeferredAudioBackend::Opener open;
    };
    // A null device and an exception must come to the same result. The throwing lambda spells out
    // its return type because one with no return statement would be deduced as void.
    std::vector<Case> cases = {
        {"returns nothing", [] { return std::unique_ptr<IAudioBackend>(); }},
        {"throws", []() -> std::unique_ptr<IAudioBackend> { throw std::runtime_error("no device"); }},
    };
    for (auto& c : cases) {
        DeferredAudioBackend backend(c.open);
        backend.WaitForDevice();
        EXPECT_EQ(backend.Name(), "null") << c.name;
        VoiceId voice = backend.Play({Clip("click", 1), AudioGroup::Sfx, 1, 1, false});
        EXPECT_TRUE(backend.IsActive(voice)) << c.name;
    }
}

// The host opens the device only after its first presented frame: until asked, nothing opens,
// voices keep their time, and a backend never asked never opens at all.
TEST(DeferredAudioBackendOnRequestTest, OpensOnlyWhenAskedAndVoicesWaitForIt) {
    // Atomic because the opener may run on another thread than the checks.
    std::atomic<int> opens = 0;
    auto open = [&opens]() -> std::unique_ptr<IAudioBackend> {
        ++opens;
        return std::make_unique<NullAudioBackend>();
    };
    {
        // The inner scope destroys this backend before the count is read, so an opening triggered
        // by destruction would show.
        DeferredAudioBackend never(open, DeferredAudioBackend::Opening::OnRequest);
        never.Play({Clip("click", 1), AudioGroup::Sfx, 1, 1, false});
        never.Advance(0.5f);
    }
    EXPECT_EQ(opens, 0) << "a backend never asked to open does not open on destruction";

    DeferredAudioBackend backend(open, DeferredAudioBackend::Opening::OnRequest);
    VoiceId music = backend.Play({Clip("music", 8), AudioGroup::Music, 1, 1, true});
    backend.Advance(0.5f);
    EXPECT_FALSE(backend.OpeningStarted());
    EXPECT_EQ(backend.Name(), "deferred");
    EXPECT_NEAR(backend.Position(music), 0.5f, 1e-5f);
    backend.StartOpening();
    // Asking twice must not open a second device, which the count of 1 confirms.
    backend.StartOpening();  // once
    backend.WaitForDevice();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(backend.Name(), "null");
    EXPECT_TRUE(backend.IsActive(music)) << "the loop still playing starts on the device";
}

}  // namespace
