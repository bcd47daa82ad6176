/*
 * Checks what reaches the stored save while it is frozen, and how viewed tutorials are recorded.
 * Commands change the model in memory, and Stored shows what was written, so comparing the two
 * tells a skipped write from a refused command. Each test begins with a new, unfrozen game.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Game/Modules/Main/SetFreezeSaveGameCommand.h"
#include "Game/Modules/Main/SetTutorialViewStateCommand.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

using nlohmann::json;

class SaveFreezeAndTutorialViewStateTest : public test::MetaSaveTest {
protected:
    void SetUp() override {
        Boot();
        StartNewGame();
    }
    void Freeze(bool frozen) { SetFreezeSaveGameCommandExtensions::ExecuteSetFreezeSaveGameCommand(Commands(), frozen); }
    void View(const std::string& key) {
        SetTutorialViewStateCommandExtensions::ExecuteSetTutorialViewStateCommand(Commands(), key);
    }
};

TEST_F(SaveFreezeAndTutorialViewStateTest, AFrozenSaveKeepsItsStoredStateUntilUnfrozen) {
    Freeze(true);
    // Taken after the freeze, so the flag is part of the baseline that later comparisons use.
    const json frozen = Stored();
    EXPECT_TRUE(frozen["IsSaveGameFrozen"].get<bool>()) << "the freeze itself is written";

    View("MenuTutorial");
    UpdateDailyLoginStreakCommandExtensions::ExecuteUpdateDailyLoginStreakCommand(Commands());
    EXPECT_EQ(Stored(), frozen) << "nothing else reaches the store";
    EXPECT_TRUE(Service<TutorialDataProvider>().HasViewedTutorial("MenuTutorial")) << "the run goes on in memory";

    // A restart loads the stored save, frozen.
    containers->DestroyAllContainers();
    // The loaded state has to go first, so that Meta builds the model from this save and not from
    // memory.
    Store(frozen);
    ASSERT_NE(Meta(), nullptr);
    EXPECT_TRUE(Meta()->IsSaveGameFrozen);
    // The earlier view was never stored, so after the reload the key counts as new. Without the
    // reload this command would be refused as already viewed.
    View("MenuTutorial");
    EXPECT_EQ(Stored(), frozen);

    Freeze(false);
    const json unfrozen = Stored();
    EXPECT_FALSE(unfrozen["IsSaveGameFrozen"].get<bool>());
    EXPECT_EQ(unfrozen["TutorialModel"]["ViewedTutorialKeys"], json({"MenuTutorial"})) << "the current state, at once";
}

TEST_F(SaveFreezeAndTutorialViewStateTest, ATutorialIsRecordedOncePerExactKey) {
    View("LiquidSortIntro");
    auto& again = SetTutorialViewStateCommandExtensions::GetSetTutorialViewStateCommand(Commands(), "LiquidSortIntro");
    EXPECT_EQ(Refusal(again), "Tutorial has already been viewed");
    EXPECT_THROW(again.Execute(), CommandCantExecuteException);

    // Differs from the first key in case only, and is recorded as a second tutorial.
    View("liquidsortintro");
    EXPECT_EQ(Stored()["TutorialModel"]["ViewedTutorialKeys"], json({"LiquidSortIntro", "liquidsortintro"}));
}

}  // namespace
}  // namespace parlor
