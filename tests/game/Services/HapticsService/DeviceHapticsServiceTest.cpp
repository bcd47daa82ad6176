/*
 * Plays cues through the haptics service and compares what the device library recorded with the
 * expected run of presets, clips and stops. Boot puts the services a cue needs into the context,
 * with in-memory preferences below and the given entries as the asset, and then boots the context.
 * The fixture and the service share one DeviceHaptics, so its History() shows what the service
 * did. One test registers its services by hand to leave the asset out, and the last two use the
 * asset class and the library directly, without a context.
 */
#include "Services/HapticsService/DeviceHapticsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/PlayerSettings/PlayerSettingsService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/haptics/DeviceHaptics.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"

namespace parlor::hapticstest {

using engine::HapticPreset;
using Felt = engine::DeviceHaptics::Felt;

Felt Preset(HapticPreset preset) { return Felt{Felt::Kind::Preset, preset, {}}; }
// Selection merely fills the preset slot here and in Stop; the clip name is what tells two clips
// apart.
Felt Clip(const std::string& name) { return Felt{Felt::Kind::Clip, HapticPreset::Selection, name}; }
const Felt Stop{Felt::Kind::Stop, HapticPreset::Selection, {}};

HapticOutput PresetOutput(HapticPreset preset) { return HapticOutput{HapticOutput::Kind::Preset, preset, std::nullopt}; }

// The platform overrides keep their defaults, so a test that needs one sets it on the returned
// entry.
HapticInfo Entry(HapticEffect effect, HapticOutput output) {
    HapticInfo info;
    info.Effect = effect;
    info.DefaultOutput = output;
    return info;
}

// The haptics service over a recording library; the asset is set per test before Boot().
class DeviceHapticsServiceTest : public test::GlobalContextTest {
protected:
    void Boot(std::vector<HapticInfo> entries, engine::MobilePlatform platform = engine::MobilePlatform::Other,
              bool muted = false) {
        AddService<CrashlyticsService>();
        auto prefs = std::make_shared<engine::MemoryPreferences>();
        // The mute is stored before the settings service is created, so the service starts out
        // muted without a call to SetMuteVibrations.
        if (muted) prefs->SetInt(PlayerSettingsService::MuteVibrationsKey, 1);
        AddService<PrefsStorageService>(prefs);
        settings = &AddService<PlayerSettingsService>();
        haptics = std::make_shared<engine::DeviceHaptics>(platform);
        // No entry in these tests uses RigidImpact, so seeing it in the history means the fallback
        // was played.
        service = &AddService<DeviceHapticsService>(haptics, std::make_shared<HapticInfoScriptable>(std::move(entries)),
                                                    HapticPreset::RigidImpact);
        // The qualified name is needed because this class's Boot hides the base one.
        GlobalContextTest::Boot();
    }

    std::shared_ptr<engine::DeviceHaptics> haptics;
    PlayerSettingsService* settings = nullptr;
    DeviceHapticsService* service = nullptr;
};

TEST_F(DeviceHapticsServiceTest, InitGivesTheLibraryItsFallbackPreset) {
    Boot({});
    EXPECT_TRUE(haptics->IsInitialized());
    EXPECT_EQ(haptics->FallbackPreset(), HapticPreset::RigidImpact);
}

TEST_F(DeviceHapticsServiceTest, APresetEntryStopsTheRunningHapticThenPlays) {
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact)),
          Entry(HapticEffect::Complete, PresetOutput(HapticPreset::Success))});
    service->PlayHaptic(HapticEffect::BtnClick);
    service->PlayHaptic(HapticEffect::Complete);
    // Two plays give three events: nothing was running at the first, so Stop appears just once,
    // between the two presets.
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::LightImpact), Stop, Preset(HapticPreset::Success)}));
}

TEST_F(DeviceHapticsServiceTest, AClipEntryPlaysItsClip) {
    Boot({Entry(HapticEffect::Lose, HapticOutput{HapticOutput::Kind::Clip, HapticPreset::Selection, engine::HapticClip{"lose"}})});
    service->PlayHaptic(HapticEffect::Lose);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Clip("lose")}));
}

TEST_F(DeviceHapticsServiceTest, ANoneEntryPlaysNothingAndLeavesARunningHapticAlone) {
    // A default HapticOutput is the none output. Were the running haptic stopped before the cue
    // was resolved, a Stop would show up in the history.
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact)), Entry(HapticEffect::WrongMove, HapticOutput{})});
    service->PlayHaptic(HapticEffect::BtnClick);
    service->PlayHaptic(HapticEffect::WrongMove);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::LightImpact)}));
    EXPECT_TRUE(haptics->IsPlaying());
}

TEST_F(DeviceHapticsServiceTest, ACueWithoutAnEntryPlaysTheDefaultPreset) {
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact))});
    service->PlayHaptic(HapticEffect::BtnClick);
    // A cue missing from the asset is not the same as a cue mapped to none: this one stops
    // LightImpact and plays the preset given to the service.
    service->PlayHaptic(HapticEffect::CoinsArrived);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::LightImpact), Stop, Preset(HapticPreset::RigidImpact)}));
}

TEST_F(DeviceHapticsServiceTest, EachPlatformPlaysItsOwnOverrideOrTheDefault) {
    struct Case {
        engine::MobilePlatform platform;
        HapticPreset expected;
    };
    // MediumImpact is the common output. Android has its flag on and gets HeavyImpact, while iOS
    // has an output but no flag and stays with MediumImpact, as does a platform with no override
    // at all.
    HapticInfo entry = Entry(HapticEffect::GameItemMatch, PresetOutput(HapticPreset::MediumImpact));
    entry.OverrideAndroid = true;
    entry.AndroidOutput = PresetOutput(HapticPreset::HeavyImpact);
    entry.IosOutput = PresetOutput(HapticPreset::SoftImpact);  // not used: OverrideIos is off
    for (const Case& c : {Case{engine::MobilePlatform::Android, HapticPreset::HeavyImpact},
                          Case{engine::MobilePlatform::Ios, HapticPreset::MediumImpact},
                          Case{engine::MobilePlatform::Other, HapticPreset::MediumImpact}}) {
        EXPECT_EQ(entry.ResolveForPlatform(c.platform), PresetOutput(c.expected));
    }
    // The loop asked the entry itself; this part checks that the service resolves with the
    // platform of its library.
    Boot({entry}, engine::MobilePlatform::Android);
    HapticOutput output;
    ASSERT_TRUE(service->TryGetAssetOutput(HapticEffect::GameItemMatch, output));
    EXPECT_EQ(output, PresetOutput(HapticPreset::HeavyImpact));
}

TEST_F(DeviceHapticsServiceTest, OfTwoEntriesForOneCueTheLaterIsUsed) {
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact)),
          Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::HeavyImpact))});
    service->PlayHaptic(HapticEffect::BtnClick);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::HeavyImpact)}));
}

TEST_F(DeviceHapticsServiceTest, MutedVibrationsAreSilentAndUnmutingTakesEffectAtOnce) {
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact))}, engine::MobilePlatform::Other, true);
    service->PlayHaptic(HapticEffect::BtnClick);
    // CoinsArrived has no entry, so the mute is checked on the default preset as well as on a
    // mapped one.
    service->PlayHaptic(HapticEffect::CoinsArrived);
    EXPECT_TRUE(haptics->History().empty());

    // Cues asked for while muted are not kept for later: after unmuting, the history holds the new
    // play alone.
    settings->SetMuteVibrations(false);
    service->PlayHaptic(HapticEffect::BtnClick);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::LightImpact)}));

    settings->SetMuteVibrations(true);
    service->PlayHaptic(HapticEffect::BtnClick);
    EXPECT_EQ(haptics->History().size(), 2u);  // muting stopped the running one, nothing after
    EXPECT_EQ(haptics->History().back(), Stop);
}

TEST_F(DeviceHapticsServiceTest, RuntimeOverridesAreIgnored) {
    Boot({Entry(HapticEffect::BtnClick, PresetOutput(HapticPreset::LightImpact))});
    // The call is accepted without an error but stores nothing, so the asset's LightImpact is
    // still what plays.
    service->SetRuntimeOverride(HapticEffect::BtnClick, PresetOutput(HapticPreset::HeavyImpact));
    service->PlayHaptic(HapticEffect::BtnClick);
    EXPECT_EQ(haptics->History(), (std::vector<Felt>{Preset(HapticPreset::LightImpact)}));
    EXPECT_TRUE(service->RuntimeOverrides().empty());
}

TEST_F(DeviceHapticsServiceTest, WithoutAnAssetLookupsAnswerFalseAndPlayingIsAnError) {
    AddService<CrashlyticsService>();
    AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
    AddService<PlayerSettingsService>();
    haptics = std::make_shared<engine::DeviceHaptics>();
    service = &AddService<DeviceHapticsService>(haptics, nullptr);
    GlobalContextTest::Boot();

    // The output starts with a value other than the default, which shows that a failed lookup
    // resets it instead of leaving it untouched.
    HapticOutput output = PresetOutput(HapticPreset::HeavyImpact);
    EXPECT_FALSE(service->TryGetAssetOutput(HapticEffect::BtnClick, output));
    EXPECT_EQ(output, HapticOutput{});
    // With an asset present, an unmapped cue falls back to the default preset; with no asset at
    // all, playing throws.
    EXPECT_THROW(service->PlayHaptic(HapticEffect::BtnClick), std::logic_error);
}

TEST(HapticInfoScriptableTest, TheGameMapsEveryCueToAPreset) {
    HapticInfoScriptable asset = HapticInfoScriptable::GameDefaults();
    // A set drops duplicates, so the count of 19 below is of different cues, not of entries.
    // Adding a cue to the defaults means changing that number.
    std::set<HapticEffect> seen;
    for (const HapticInfo& info : asset.Effects()) {
        EXPECT_EQ(info.DefaultOutput.Source, HapticOutput::Kind::Preset);
        seen.insert(info.Effect);
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(seen.count(static_cast<HapticEffect>(10)), 0u);
}

TEST(DeviceHapticsTest, ADeviceWithoutAdvancedHapticsPlaysTheFallbackForAClip) {
    engine::DeviceHaptics device(engine::MobilePlatform::Android, false);
    // The fallback has to be set before the clip is played, since it is recorded in the clip's
    // place as an ordinary preset event.
    device.SetFallbackPreset(HapticPreset::Warning);
    device.PlayClip(engine::HapticClip{"long"});
    EXPECT_EQ(device.History(), (std::vector<Felt>{Preset(HapticPreset::Warning)}));
}

}  // namespace parlor::hapticstest
