/*
 * Runs the rate-us popup over a fully booted game and checks what a rating or a close leaves
 * behind: the view's stars and text, the saved rate-us model, the platform review calls and the
 * analytics journal. Each test launches to the main menu, opens the popup with a chosen show
 * count, presses a button and ticks through the delayed closing. Analytics are read back from the
 * journal file's lines, so they show what was really written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/InAppReviewService/InAppReviewService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/RateUsPopUpPresenter.h"
#include "Ui/PopUps/RateUsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

using ReviewError = engine::InAppReviewManager::ReviewErrorCode;

// The rate-us popup opened over the booted main menu, as the win popups open it once the gate
// has let it through (and counted the showing).
class RateUsPopUpBootTest : public test::BootSceneTest {
protected:
    // Fails if the main menu takes five seconds or more, then lets it settle for 30 frames,
    // because Open() takes its context from the top window.
    void Launch() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
    }

    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    engine::InAppReviewManager& Review() { return Find<InAppReviewService>().ReviewManager(); }
    bool IsOpen() { return Screens().IsWindowOpen(ScreenIds::RateUsPopUp); }

    // Sets the show count by hand, since the gate that normally counts the showing is bypassed
    // here. Returns null when no window with a context is on top, or when something other than the
    // popup ends up there, so callers must check the result.
    RateUsPopUpView* Open(int showCount) {
        Meta()->RateUsModel.ShowCount = showCount;
        UiScreen* menu = Screens().TopWindow();
        if (!menu || !menu->Context()) return nullptr;
        Screens().OpenScreen(ScreenIds::RateUsPopUp, std::make_shared<RateUsPopUpPresenter>(*menu->Context()));
        Tick(30);
        return dynamic_cast<RateUsPopUpView*>(Screens().TopWindow());
    }

    // The free-form events of this name in the analytics journal, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
            if (event.is_object() && event.value("name", "") == name) found.push_back(event);
        }
        return found;
    }
    // The typed records of this name.
    std::vector<nlohmann::json> Records(const std::string& name) {
        // A record is also an event of its name, told apart by its "record" key.
        // Events("RateUsRated") would therefore include the entries that this filters out of the
        // same journal.
        std::vector<nlohmann::json> found;
        for (const auto& event : Events(name))
            if (event.contains("record")) found.push_back(event);
        return found;
    }
    // Counts closes of this popup over the whole journal, not since the last call. A test with
    // several passes has to compare against an earlier count.
    int ScreenCloses() {
        int closes = 0;
        for (const auto& event : Events("screen_close"))
            if (event["fields"].value("screen_id", "") == ScreenIds::RateUsPopUp) ++closes;
        return closes;
    }
};

TEST_F(RateUsPopUpBootTest, ThreeStarsThankThePlayerReportTheRatingAndCloseAfterAMoment) {
    Launch();
    RateUsPopUpView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FilledStars(), 0);
    EXPECT_EQ(view->SubText()->GetText(), RateUsPopUpView::DefaultSubText);

    // Star buttons are numbered from 0, so index 2 gives three stars. That is too low for the
    // platform review, hence the zero requests below.
    view->StarButton(2)->InvokeClick();
    Tick();
    EXPECT_EQ(view->FilledStars(), 3);
    EXPECT_EQ(view->SubText()->GetText(), "Thank you!");
    std::vector<nlohmann::json> rated = Events("rate_us:rated");
    ASSERT_EQ(rated.size(), 1u);
    const nlohmann::json& fields = rated[0]["fields"];
    EXPECT_EQ(fields["stars_selected"], 3);
    EXPECT_EQ(fields["closed_with_close_button"], false);
    std::vector<nlohmann::json> records = Records("RateUsRated");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["record"]["stars_selected"], 3);
    EXPECT_EQ(records[0]["event_id"], fields["event_id"]) << "the free-form event and its typed twin share one event id";
    EXPECT_FALSE(Meta()->RateUsModel.NativeShown);
    EXPECT_EQ(Review().Requests(), 0);

    Tick(40);  // 0.67 s
    EXPECT_TRUE(IsOpen()) << "still thanking the player";
    // Together with the frames before, about 100 ticks or 1.7 s have passed since the press, by
    // which time the popup must have closed itself, exactly once.
    Tick(60);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ScreenCloses(), 1);
}

TEST_F(RateUsPopUpBootTest, FiveStarsAreSavedBeforeTheReviewAndThePopupClosesWhenTheReviewEnds) {
    // The error that each review step reports, and how often the review is launched as a result. A
    // failed request stops before the launch (0), whereas a failed launch was still attempted (1).
    struct Case {
        ReviewError request, launch;
        int launches;
    };
    Launch();
    for (const Case c : {Case{ReviewError::NoError, ReviewError::NoError, 1}, Case{ReviewError::RequestFailed, ReviewError::NoError, 0},
                         Case{ReviewError::NoError, ReviewError::LaunchFailed, 1}}) {
        SCOPED_TRACE(testing::Message() << engine::InAppReviewManager::ToString(c.request) << " / "
                                        << engine::InAppReviewManager::ToString(c.launch));
        // The pass before saved this flag as true, and the relaunch loaded it again. Without the
        // reset the check after the press would prove nothing.
        Meta()->RateUsModel.NativeShown = false;
        const int closesBefore = ScreenCloses();
        Review().SetRequestError(c.request);
        Review().SetLaunchError(c.launch);
        // The request takes 20 polls and the launch 60, about 80 frames in all. After 60 ticks a
        // launched review is still running and the popup open, while a failed request has already
        // closed it. After 150 ticks both are over.
        Review().SetRequestPolls(20);
        Review().SetLaunchPolls(60);
        RateUsPopUpView* view = Open(2);
        ASSERT_NE(view, nullptr);
        view->StarButton(4)->InvokeClick();
        EXPECT_TRUE(Meta()->RateUsModel.NativeShown);
        EXPECT_EQ(Review().Requests(), 1);
        Tick(60);  // past the short wait of a lower rating
        EXPECT_TRUE(IsOpen() == (c.launches > 0)) << "open while the platform's review runs";
        Tick(90);
        EXPECT_FALSE(IsOpen());
        // The counts start again with each relaunch, so the third pass expects 1 and not the sum
        // of the earlier passes.
        EXPECT_EQ(Review().Launches(), c.launches);
        EXPECT_EQ(ScreenCloses(), closesBefore + 1);

        // Saved with the rating itself: a relaunch over the same save never asks again.
        Relaunch();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        EXPECT_TRUE(Meta()->RateUsModel.NativeShown);
    }
}

// Two stars start the delayed dismissal, and the close button is pressed 10 frames into it. The
// 120 frames that follow outlast the delay, so a dismissal that still acted would show up as a
// second close or as a closed main menu.
TEST_F(RateUsPopUpBootTest, ClosingDuringTheWaitReportsTheCloseAndClosesOnce) {
    Launch();
    RateUsPopUpView* view = Open(3);
    ASSERT_NE(view, nullptr);
    view->StarButton(1)->InvokeClick();
    Tick(10);
    view->CloseButton()->InvokeClick();
    Tick(120);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ScreenCloses(), 1) << "the pending dismissal closes nothing";
    std::vector<nlohmann::json> records = Records("RateUsRated");
    // The rating comes first with 2 stars, then the close as a record of its own with 0 stars and
    // the close-button flag set.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["record"]["stars_selected"], 2);
    EXPECT_EQ(records[1]["record"]["stars_selected"], 0);
    EXPECT_EQ(records[1]["record"]["is_closed_with_close_button"], true);
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::MainMenu)) << "the menu below stays";
}

TEST_F(RateUsPopUpBootTest, OnlyTheFirstShowingReportsItselfAsTheFirst) {
    Launch();
    // Show count 1 must be reported as the first showing and 2 as a later one. The popup has to be
    // gone before the next pass, because Open() takes the top window for the menu.
    for (int showCount : {1, 2}) {
        ASSERT_NE(Open(showCount), nullptr);
        auto* view = dynamic_cast<RateUsPopUpView*>(Screens().TopWindow());
        ASSERT_NE(view, nullptr);
        view->CloseButton()->InvokeClick();
        Tick(60);
        ASSERT_FALSE(IsOpen());
    }
    std::vector<nlohmann::json> shown = Records("RateUsPopupShown");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["record"]["is_first_show"], true);
    EXPECT_EQ(shown[1]["record"]["is_first_show"], false);
}

}  // namespace
}  // namespace parlor
