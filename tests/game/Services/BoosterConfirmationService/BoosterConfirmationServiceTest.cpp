/*
 * Exercises the hand-off between a booster button, which asks for a confirmation, and a mini-game
 * handler, which waits for the player's pick. ConfirmBoosterAsync looks up the handler registered
 * for the config and returns a task; the handler calls ConfirmationStarted, awaits the service's
 * completion source, then calls ConfirmationFinished and returns the data. The tests play the
 * player by setting or cancelling that source directly. Null data stands for no pick, whether the
 * cause is a cancel, a missing handler or the service being destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/IVTCommandStatus.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

using Data = IBoosterConfirmationService::AdditionalData;

// Carries a number so that a test can tell that the very pick it set came back through the task.
struct PickedItem : BoosterAdditionalDataBase {
    explicit PickedItem(int item) : item(item) {}
    int item;
};

struct Status : IVTCommandStatus {
    const std::string& GetReasonMessage() const override { return reason; }
    std::string reason;
};

// Adds nothing to its base; what matters is that its type differs while its id can be made equal.
class OtherBoosterConfig : public BoosterConfig {};

// Two calls with the same text give separate objects that must still count as the same booster,
// which the re-registration test relies on.
BoosterConfig Booster(const char* guid) {
    BoosterConfig config;
    config.SetGuid(SerializableGuid(Guid::Parse(guid)));
    return config;
}

class BoosterConfirmationServiceTest : public test::EngineTest {
public:
    // The mini-game's side of the hand-off: start, await the pick (a cancel is no data), finish.
    engine::Task<Data> Handler(std::string name) {
        // The name is a by-value parameter so that the coroutine keeps its own copy, which is
        // still there when it resumes after the wait.
        log.push_back(name + " started");
        // Must come before the source is fetched: with no confirmation running, CompletionSource
        // returns null.
        service->ConfirmationStarted();
        Data data;
        try {
            data = co_await service->CompletionSource()->GetTask();
        } catch (const engine::OperationCanceledException&) {
            log.push_back(name + " cancelled");
        }
        // Reached after a pick and after a cancel alike, because the cancel is caught above.
        // Skipping it would leave the service holding a source for a confirmation that is over.
        service->ConfirmationFinished();
        co_return data;
    }
    IBoosterConfirmationService::Handler HandlerNamed(std::string name) {
        // The lambda is no coroutine itself. It calls one and passes the name by value, so the
        // running task doesn't depend on the captured copy.
        return [this, name](std::shared_ptr<const IVTCommandStatus>) { return Handler(name); };
    }
    int Item(const engine::Task<Data>& task) {
        // Gives -1 for null data and for data of another type, so a lost pick shows up as a wrong
        // number rather than a crash.
        auto* picked = dynamic_cast<PickedItem*>(task.Result().get());
        return picked ? picked->item : -1;
    }

    // The component belongs to its game object, and this is a plain pointer to it, so it must not
    // be used once a test has destroyed that object.
    BoosterConfirmationService* service =
        engine->Scenes().ActiveScene().CreateObject("Boosters")->AddComponent<BoosterConfirmationService>();
    BoosterConfig hammer = Booster("0123456789abcdef0123456789abcdef");
    BoosterConfig shuffle = Booster("fedcba9876543210fedcba9876543210");
    std::shared_ptr<const IVTCommandStatus> status = std::make_shared<Status>();
    std::vector<std::string> log;
};

TEST_F(BoosterConfirmationServiceTest, APickTravelsBackToTheButton) {
    service->Register(hammer, HandlerNamed("hammer"));
    auto task = service->ConfirmBoosterAsync(hammer, status);
    // The handler runs up to its wait inside ConfirmBoosterAsync, so the source is there without a
    // tick in between.
    ASSERT_NE(service->CompletionSource(), nullptr);
    EXPECT_FALSE(task.IsCompleted());
    // Setting the result resumes the handler at once; the task is complete on the next line, again
    // without a tick.
    service->CompletionSource()->TrySetResult(std::make_shared<PickedItem>(7));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Item(task), 7);
    EXPECT_EQ(service->CompletionSource(), nullptr) << "finished";
}

TEST_F(BoosterConfirmationServiceTest, WithoutAHandlerThereIsNoDataAtOnce) {
    service->Register(hammer, HandlerNamed("hammer"));
    auto task = service->ConfirmBoosterAsync(shuffle, status);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);

    // Configs compare by class and id: another class with the same id is another booster.
    OtherBoosterConfig other;
    other.SetGuid(hammer.GetGuid());
    EXPECT_TRUE(service->ConfirmBoosterAsync(other, status).IsCompletedSuccessfully());

    service->Unregister(hammer);
    EXPECT_EQ(service->ConfirmBoosterAsync(hammer, status).Result(), nullptr);
    // An empty log proves that the hammer handler ran for none of the three requests above.
    EXPECT_TRUE(log.empty());
}

TEST_F(BoosterConfirmationServiceTest, TheLastRegistrationWins) {
    service->Register(hammer, HandlerNamed("first"));
    service->Register(Booster("0123456789abcdef0123456789abcdef"), HandlerNamed("second"));
    auto task = service->ConfirmBoosterAsync(hammer, status);
    EXPECT_EQ(log, (std::vector<std::string>{"second started"}));

    // The service going away ends the running confirmation with no data.
    engine->Destroy(&service->GetGameObject());
    Tick();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(log.back(), "second cancelled");
}

TEST_F(BoosterConfirmationServiceTest, ACancelEndsTheConfirmationAndALaterTapIsIgnored) {
    EXPECT_EQ(service->CompletionSource(), nullptr) << "no confirmation runs: a cancel finds nothing to cancel";

    service->Register(hammer, HandlerNamed("hammer"));
    auto task = service->ConfirmBoosterAsync(hammer, status);
    // A copy is taken because the cancel lets the handler finish, after which the service no
    // longer offers a source. The copy still refers to the same pending result, so it can cancel
    // it and then try the late tap.
    auto source = *service->CompletionSource();
    EXPECT_TRUE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetResult(std::make_shared<PickedItem>(3))) << "the tap after the cancel";
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);
}

TEST_F(BoosterConfirmationServiceTest, ANewConfirmationCancelsAnUnfinishedEarlierOne) {
    service->Register(hammer, HandlerNamed("hammer"));
    service->Register(shuffle, HandlerNamed("shuffle"));
    auto first = service->ConfirmBoosterAsync(hammer, status);
    auto second = service->ConfirmBoosterAsync(shuffle, status);

    ASSERT_TRUE(first.IsCompleted()) << "the earlier waiter is not left hanging";
    EXPECT_EQ(first.Result(), nullptr);
    ASSERT_NE(service->CompletionSource(), nullptr) << "the earlier handler's finish left the new one alone";
    service->CompletionSource()->TrySetResult(std::make_shared<PickedItem>(4));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Item(second), 4);
    // The new handler starts before the earlier one hears of its cancel, so the earlier
    // ConfirmationFinished comes while the new confirmation is already running. It must not clear
    // the new source.
    EXPECT_EQ(log, (std::vector<std::string>{"hammer started", "shuffle started", "hammer cancelled"}));
}

}  // namespace
}  // namespace parlor
