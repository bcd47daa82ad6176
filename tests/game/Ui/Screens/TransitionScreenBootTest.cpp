/*
 * Checks the two covers a player sees while scenes load: the boot screen with its cycling text and
 * the curtain that later transitions fade in and out. Both come from the boot scene, so a test
 * calls Build before it uses the helpers that look them up. Text and alpha are sampled after a
 * known number of frames at 60 a second, which turns durations into exact checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/ConfigService/ConfigService.h"
#include "Ui/Screens/BootScreen.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Ui/Screens/TransitionScreen.h"
#include "Ui/Screens/TransitionScreenPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

// The boot scene's boot screen and curtain as the game builds them.
class TransitionScreenBootTest : public test::BootSceneTest {
protected:
    TransitionScreenPresenter& Presenter() { return Find<TransitionScreenPresenter>(); }
    // Kept by the boot scene, which need not be the active one.
    engine::GameObject& BootObject() { return *root->GetScene().Find("BootScreen"); }
    std::string Status() { return BootObject().Find("Status")->GetComponent<engine::Text>()->GetText(); }
    // Dereferences the presenter's view, so it may be used just when the presenter has one.
    TransitionScreen& Curtain() { return *Presenter().View(); }
};

TEST_F(TransitionScreenBootTest, TheBootTextsCycleEveryHalfSecondFromTheFirstAgainAfterTheLast) {
    Build();
    Tick();
    EXPECT_TRUE(BootObject().GetComponent<BootScreen>()->IsCyclingLoadingTexts()) << "from the boot's first frame";

    // A separate screen with its own label, so the cycle is timed from a known start and not from
    // wherever the boot has got to.
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Texts");
    auto* label = object->AddComponent<engine::Text>();
    auto* screen = object->AddComponent<BootScreen>();
    // The label is given before the cycle starts, since that is where the texts are written.
    screen->SetLoadingText(label);
    screen->StartLoadingTexts();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 150; ++frame) {
        Tick();
        // Keeps a text just when it differs from the last one, which turns 150 samples into a list
        // of changes. At 30 frames a text, changes fall at about frames 30, 60, 90, 120 and 150,
        // which makes six entries with the first.
        if (seen.empty() || seen.back() != label->GetText()) seen.push_back(label->GetText());
    }
    const std::vector<std::string> expected{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    EXPECT_EQ(seen, expected) << "half a second each, two seconds a round";
    screen->StopLoadingTexts();
    // A cycle still running would have changed the label twice in this second.
    Tick(60);
    EXPECT_EQ(label->GetText(), "Loading.") << "stopped, the label keeps its text";
}

TEST_F(TransitionScreenBootTest, TheFirstSceneComesInBehindTheBootScreenAndLaterOnesBehindTheCurtainsFade) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(5);
    auto& boot = Find<BootScreenPresenter>();
    EXPECT_FALSE(boot.IsActive()) << "taken down once the menu was shown";
    EXPECT_FALSE(Curtain().GetGameObject().ActiveSelf()) << "the curtain never showed over the boot screen";
    EXPECT_FALSE(BootObject().GetComponent<BootScreen>()->IsCyclingLoadingTexts());

    // The main menu takes column sort's entry.
    const auto* config = Find<ConfigService>().GetConfigSingleton<TransitionScreenConfigScriptable>();
    ASSERT_NE(config, nullptr);
    TransitionScreenConfigScriptable::TransitionData columnSort;
    ASSERT_TRUE(config->TryGetTransitionData(MiniGameType::ColumnSort, columnSort));
    // No game is named here, as for the main menu, and the curtain must then show the entry
    // fetched above.
    Presenter().ConfigureForGamePlay(std::nullopt);
    EXPECT_EQ(Curtain().Description(), columnSort.desc);
    EXPECT_EQ(Curtain().IconSprite(), columnSort.icon);
    // A game without an entry keeps what is shown.
    Presenter().ConfigureForGamePlay(MiniGameType::TripleMatch);
    EXPECT_EQ(Curtain().Description(), columnSort.desc);

    // Shown at once, faded out over 1/12 s (5 frames), then inactive.
    Presenter().EnableView(true, true, false);
    // Active and fully opaque without a tick, so nothing behind it can be seen in the first frame.
    EXPECT_TRUE(Curtain().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Curtain().Alpha(), 1.0f);
    Presenter().EnableView(false, true, true);
    // Three of the five frames: the alpha must be strictly between the ends, which shows a fade
    // and not a switch.
    Tick(3);
    EXPECT_GT(Curtain().Alpha(), 0.0f);
    EXPECT_LT(Curtain().Alpha(), 1.0f);
    // A new fade kills the running one and starts from the opposite alpha.
    Curtain().EnableView(true, true);
    // The half-faded alpha is not carried over; a fade in begins at 0 whatever was on screen.
    EXPECT_FLOAT_EQ(Curtain().Alpha(), 0.0f);
    // Two frames more than the fade needs, so rounding in the step sizes can't leave it
    // unfinished.
    Tick(7);
    EXPECT_FLOAT_EQ(Curtain().Alpha(), 1.0f);
    EXPECT_TRUE(Curtain().GetGameObject().ActiveSelf());
    // Asked of the curtain directly, without the presenter, the fade out must also end with the
    // object inactive.
    Curtain().EnableView(false, true);
    Tick(7);
    EXPECT_FALSE(Curtain().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace parlor
