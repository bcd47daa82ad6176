/*
 * Follows the tracking-consent request from prompt to analytics, with a scripted prompt giving the
 * answers. Script sets the answer, how long it takes and whether a worker thread delivers it;
 * RequestAttAsync returns a task that the tests tick to its end. RequestAndReport then carries on
 * with the status, setting the authorization and emitting the consent events. The preferences live
 * in memory and hold the two keys that keep a consent report from being sent twice.
 */
#include "Services/AttService/AttService.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Services/AdsService/AdsService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::attservicetest {

using Platform = TrackingConsentPrompt::Platform;

class AttServiceBootTest : public ::parlor::test::GlobalContextTest {
protected:
    // Boots in the constructor, so the services are running when a test body begins and the prompt
    // is scripted after boot but before the request.
    AttServiceBootTest() {
        storage = &AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
        analytics = &AddService<::parlor::test::RecordingAnalyticsService>();
        att = &AddService<AttService>();
        Boot();
    }
    // The answer the start-up sequence gets, and the consent analytics it then sends.
    AdTrackingStatus RequestAndReport() {
        auto request = att->RequestAttAsync();
        // Up to 600 ticks, which is longer than the service's own time limit, so a request that
        // runs out of time also completes here.
        EXPECT_TRUE(TickUntil([&] { return request.IsCompleted(); }, 60 * 10));
        const AdTrackingStatus status = request.Result();
        // Unavailable counts as authorized, since there was no prompt to refuse. Denied,
        // Restricted and NotDetermined do not.
        att->SetAuthorization(status == AdTrackingStatus::Unavailable || status == AdTrackingStatus::Authorized);
        // The status is mapped to the word used in the event, for example Denied to "deny" and
        // Authorized to "allow".
        att->EmitConsentAnalytics(AdsService::MapAttChoice(status));
        return status;
    }

    PrefsStorageService* storage = nullptr;
    ::parlor::test::RecordingAnalyticsService* analytics = nullptr;
    AttService* att = nullptr;
};

TEST_F(AttServiceBootTest, WithoutAPromptTheRequestAnswersUnavailableAtOnceAndNothingIsReported) {
    auto request = att->RequestAttAsync();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), AdTrackingStatus::Unavailable);
    EXPECT_EQ(RequestAndReport(), AdTrackingStatus::Unavailable);
    EXPECT_TRUE(att->IsAuthorized());
    // Even an explicit choice is not reported when no prompt was ever shown.
    att->EmitConsentAnalytics("deny");
    EXPECT_TRUE(analytics->custom.empty());
    EXPECT_TRUE(analytics->typed.empty());
    EXPECT_EQ(att->Prompt().PromptsShown(), 0);
}

TEST_F(AttServiceBootTest, CallersDuringOneRequestShareOnePromptAskedAfterFiveFrames) {
    att->Prompt().Script(Platform::Prompting, AdTrackingStatus::Denied, 2);
    auto first = att->RequestAttAsync();
    auto second = att->RequestAttAsync();
    // Stops one frame short of the wait, so no prompt may be up yet; the single tick after it
    // reaches the limit and shows it.
    Tick(AttService::AttPromptWaitFrames - 1);
    EXPECT_EQ(att->Prompt().PromptsShown(), 0);
    Tick();
    EXPECT_EQ(att->Prompt().PromptsShown(), 1);
    ASSERT_TRUE(TickUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 30));
    EXPECT_EQ(first.Result(), AdTrackingStatus::Denied);
    EXPECT_EQ(second.Result(), AdTrackingStatus::Denied);
    EXPECT_EQ(att->Prompt().PromptsShown(), 1);
    EXPECT_FALSE(att->IsRequestActive());

    // The script is still in force, so this request shows a second prompt instead of reusing the
    // finished answer.
    auto later = att->RequestAttAsync();
    EXPECT_FALSE(later.IsCompleted()) << "a call after the request has ended starts a new one";
    ASSERT_TRUE(TickUntil([&] { return later.IsCompleted(); }, 30));
    EXPECT_EQ(att->Prompt().PromptsShown(), 2);
}

TEST_F(AttServiceBootTest, ADenialIsReportedAsPromptThenChoiceOnTheFirstInstallationAndNeverAgain) {
    att->Prompt().Script(Platform::Prompting, AdTrackingStatus::Denied);
    EXPECT_EQ(RequestAndReport(), AdTrackingStatus::Denied);
    EXPECT_FALSE(att->IsAuthorized());
    const auto shown = analytics->Custom("consent_prompt_shown");
    const auto choice = analytics->Custom("consent_choice");
    const auto typed = analytics->Typed("ConsentInteracted");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(choice.size(), 1u);
    // Each stage sends a custom event and a typed record that share one event id, so the two can
    // be matched: first the prompt, then the choice.
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(shown[0].fields["platform"], "ios");
    EXPECT_EQ(*shown[0].value, 0.0f);
    EXPECT_EQ(typed[0].record["action"], "prompted");
    // At the prompt stage there is no answer yet, so the field is absent, not empty.
    EXPECT_FALSE(typed[0].record.contains("choice"));
    EXPECT_EQ(typed[0].eventId->ToString('D'), shown[0].fields["event_id"].get<std::string>());
    EXPECT_EQ(choice[0].fields["userChoice"], "deny");
    EXPECT_EQ(typed[1].record["action"], "choiceMade");
    // The typed record says "denied" where the custom event says "deny"; the two forms use
    // different words for one answer.
    EXPECT_EQ(typed[1].record["choice"], "denied");
    EXPECT_EQ(typed[1].eventId->ToString('D'), choice[0].fields["event_id"].get<std::string>());
    EXPECT_TRUE(storage->Get(std::string(AttService::RequestedKey), false));
    EXPECT_TRUE(storage->Get(std::string(AttService::RespondedKey), false));

    analytics->Clear();
    // Both keys are now stored, so the same denial goes through the whole sequence again without a
    // report.
    RequestAndReport();  // the next start over the same store
    EXPECT_TRUE(analytics->custom.empty());
    EXPECT_TRUE(analytics->typed.empty());
}

TEST_F(AttServiceBootTest, AnAnswerAfterTheTimeLimitIsDroppedAndTheNextRealAnswerSendsBothReports) {
    // The answer is set to come after the service has stopped waiting, so the caller gets
    // NotDetermined and is not authorized.
    att->Prompt().Script(Platform::Prompting, AdTrackingStatus::Authorized, 6 * 60);
    EXPECT_EQ(RequestAndReport(), AdTrackingStatus::NotDetermined);
    EXPECT_FALSE(att->IsAuthorized());
    EXPECT_TRUE(analytics->custom.empty());
    // Neither key may be written on a timeout; otherwise the real answer further down would be
    // taken as already reported.
    EXPECT_FALSE(storage->HasKey(AttService::RequestedKey));
    EXPECT_FALSE(storage->HasKey(AttService::RespondedKey));
    // The prompt stays up after the timeout. The old request has to finish first, because a call
    // made during it would share its prompt instead of starting a new one.
    ASSERT_TRUE(TickUntil([&] { return !att->Prompt().IsShowing(); }, 60 * 2)) << "the late answer comes";
    Tick();
    EXPECT_FALSE(att->IsRequestActive());

    att->Prompt().Script(Platform::Prompting, AdTrackingStatus::Authorized);
    EXPECT_EQ(RequestAndReport(), AdTrackingStatus::Authorized);
    EXPECT_EQ(analytics->Custom("consent_prompt_shown").size(), 1u);
    ASSERT_EQ(analytics->Custom("consent_choice").size(), 1u);
    EXPECT_EQ(analytics->Custom("consent_choice")[0].fields["userChoice"], "allow");
}

TEST_F(AttServiceBootTest, AnAnswerFromAnotherThreadIsSetOnTheMainThread) {
    // The last argument makes the answer arrive from a worker thread.
    att->Prompt().Script(Platform::Prompting, AdTrackingStatus::Restricted, 1, true);
    auto request = att->RequestAttAsync();
    std::thread::id completedOn;
    request.OnCompleted([&] { completedOn = std::this_thread::get_id(); });
    // Stops on the tick where the prompt has closed but the queued answer has not yet been handed
    // over. One more tick delivers it.
    ASSERT_TRUE(TickUntil([&] { return att->Prompt().PromptsShown() == 1 && !att->Prompt().IsShowing(); }, 30));
    EXPECT_FALSE(request.IsCompleted()) << "the worker's answer waits for the main-thread queue";
    Tick();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), AdTrackingStatus::Restricted);
    // Callbacks on the task may touch engine objects, so they have to run on the thread that
    // ticks.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

}  // namespace parlor::attservicetest
