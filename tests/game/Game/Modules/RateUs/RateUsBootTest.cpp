/*
 * Boots the scene to the main menu and checks that the rate-us gate refuses a fresh state with a
 * threshold of 35 wins, which has to come from the booted configs because the test supplies none.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Modules/RateUs/ShowRateUsCommand.h"
#include "Services/CommandService/CommandService.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

class RateUsBootTest : public test::BootSceneTest {};

TEST_F(RateUsBootTest, TheBootedGateReadsTheShippedThresholds) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& gate = ShowRateUsCommandExtensions::GetShowRateUsCommand(Find<CommandService>());
    std::shared_ptr<const IVTCommandStatus> status;
    EXPECT_FALSE(gate.CanExecute(status));
    EXPECT_EQ(status->GetReasonMessage(), "Total levels played 0 < required 35");
}

}  // namespace
}  // namespace parlor
