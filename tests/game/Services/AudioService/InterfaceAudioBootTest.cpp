/*
 * Boots the game with a recording audio backend attached, runs it to the main menu, and checks the
 * shared interface sounds: first the clips that the global audio service was given, then the
 * clicks that taps on the menu bring about. The fixture owns the audio system, the game plays into
 * it, and the tests read back the backend's list of played clip keys. The system is attached
 * before the game is built, and the menu has to be up before a button is looked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenIds.h"
#include "Services/AudioService/GlobalAudioService.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/AudioService/InterfaceAudioClips.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/UiButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/FixtureGameTest.h"

namespace parlor {
namespace {

// The shipped boot gives the shared interface sounds their clips, heard through a recording backend.
class InterfaceAudioBootTest : public test::FixtureGameTest {
protected:
    void SetUp() override {
        test::FixtureGameTest::SetUp();
        audio.Attach(*engine);
        Build();
        test::FixtureMiniGame::Register(*engine);
        // A fatal failure in SetUp keeps googletest from running the test body, so no test
        // searches for buttons in a menu that never came up.
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
    }
    // The downcast holds because the member below is constructed with a NullAudioBackend.
    engine::NullAudioBackend& Backend() { return static_cast<engine::NullAudioBackend&>(audio.Backend()); }
    // Counts from the start of the boot, so a test that taps more than once has to compare with an
    // earlier count.
    long Played(const std::string& key) {
        return std::count_if(Backend().Played().begin(), Backend().Played().end(),
                             [&](const auto& record) { return record.clipKey == key; });
    }

    engine::AudioSystem audio{std::make_unique<engine::NullAudioBackend>()};
};

TEST_F(InterfaceAudioBootTest, EveryInterfaceSoundHasAClipOfItsOwn) {
    auto* global = dynamic_cast<GlobalAudioService*>(&ServiceLocator::Global().Get<IGlobalAudio>());
    ASSERT_NE(global, nullptr);
    const GlobalAudioService::Clips& clips = global->GetClips();
    // Five single clips and the three deposit clips make eight, so the set of keys below has to
    // end up with eight entries.
    std::vector<GlobalAudioService::Clip> all{clips.buttonClickSfx, clips.glowSfx, clips.coinsCountUpSfx, clips.claimStarsSfx,
                                              clips.doublingRewardsSfx};
    all.insert(all.end(), clips.coinDepositSfx.begin(), clips.coinDepositSfx.end());
    EXPECT_EQ(clips.coinDepositSfx.size(), 3u);
    std::set<std::string> keys;
    for (const auto& clip : all) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->FrameCount(), 0u) << clip->Key();
        keys.insert(clip->Key());
    }
    EXPECT_EQ(keys.size(), all.size()) << "no two sounds share a clip";
    // A loop must join without a seam: it starts and ends near silence or on the same level.
    const std::vector<float>& glow = clips.glowSfx->Samples();
    EXPECT_NEAR(glow.front(), glow.back(), 0.02f);
    for (const auto& clip : all) {
        const auto& samples = clip->Samples();
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s >= -1.0f && s <= 1.0f; })) << clip->Key();
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 0.01f; })) << clip->Key() << " is silent";
    }
}

TEST_F(InterfaceAudioBootTest, TappingAButtonPlaysTheClick) {
    UiScreen* menu = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
    ASSERT_NE(menu, nullptr);
    UiButton* button = nullptr;
    // The loop does not stop at a match: the last button with an id other than the card's is the
    // one that gets tapped.
    for (UiButton* candidate : menu->GetGameObject().GetComponentsInChildren<UiButton>()) {
        auto* id = candidate->GetGameObject().GetComponent<AutomatedInteractionId>();
        if (id && id->Id().Id != MultiGameplayCellView::CardButtonId) button = candidate;
    }
    ASSERT_NE(button, nullptr) << "the menu has a button besides its cards";
    button->InvokeClick();
    Tick(1);
    EXPECT_EQ(Played(InterfaceAudioClips::ButtonClickKey), 1);
}

// The card's own button stays silent and the grid clicks for the cards that open something, so a
// tap clicks once, and a locked card's tap (a hint floats up instead) not at all.
TEST_F(InterfaceAudioBootTest, TappingACardClicksOnceAndALockedCardNot) {
    struct Case {
        MiniGameType game;
        long clicks;
    };
    for (const Case& tap : {Case{MiniGameType::TileSort, 0}, Case{MiniGameType::ColumnSort, 1}}) {
        SCOPED_TRACE(MiniGameTypeName(tap.game));
        ASSERT_TRUE(TickUntil([&] { return GameCard(tap.game) != nullptr; }));
        // Both cases share one backend, so each is judged by the rise in the count: the locked
        // TileSort card adds 0, the ColumnSort card adds 1.
        const long before = Played(InterfaceAudioClips::ButtonClickKey);
        GameCard(tap.game)->InvokeClick();
        Tick(1);
        EXPECT_EQ(Played(InterfaceAudioClips::ButtonClickKey) - before, tap.clicks);
    }
}

}  // namespace
}  // namespace parlor
