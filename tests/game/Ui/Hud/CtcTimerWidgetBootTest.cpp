#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/CtcTimerWidgetExtensions.h"
#include "engine/core/GameObject.h"
#include "support/FixtureGameTest.h"

namespace parlor {
namespace {

// The countdown made on its own through the booted game's factory is set up with the clock it
// was given: shown with its time for a timed level, hidden without a limit.
class CtcTimerWidgetBootTest : public test::FixtureGameTest {};

TEST_F(CtcTimerWidgetBootTest, InstantiateSetupAsyncMakesTheCountdownAndSetsItsClock) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    struct Case {
        std::int32_t total, remaining;
        bool hasTimeLimit;
        bool shown;
        const char* text;
    };
    for (const Case& clock : {Case{120, 61, true, true, "01:01"}, Case{120, 61, false, false, ""}}) {
        SCOPED_TRACE(clock.hasTimeLimit ? "timed" : "untimed");
        engine::Task<CtcTimerWidget*> made = CtcTimerWidgetExtensions::InstantiateSetupAsync(
            {CtcTimerWidget::TemplateKey}, Find<IPrefabFactoryService>(), {}, root, clock.total, clock.remaining, clock.hasTimeLimit, false);
        ASSERT_TRUE(TickUntil([&] { return made.IsCompleted(); }, 30));
        CtcTimerWidget* timer = made.Result();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->IsShown(), clock.shown);
        EXPECT_EQ(timer->Text(), clock.text);
        EXPECT_EQ(timer->Params()->RemainingTimeInSeconds, clock.remaining);
        EXPECT_FALSE(timer->IsWarningActive()) << "not started";
    }
}

}  // namespace
}  // namespace parlor
