/*
 * Checks what the booster provider and the configs yield: the boosters offered per game,
 * description texts, usage counts, and the effect of remote overrides. Changes to the fixture's
 * JSON come before StartGame, while changes to the model or to a loaded config come after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "support/BoosterGameFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using G = MiniGameType;

class BoosterDataProviderTest : public test::BoosterGameTest {
protected:
    // Names stay in the provider's order, so comparing them checks the sorting too.
    std::vector<std::string> Offered(G game) {
        std::vector<std::string> names;
        for (const BoosterConfig* config : Boosters().GetBoostersForMinigame(game)) names.push_back(config->Name());
        return names;
    }
    // Hands out the loaded config itself and not a copy, so overrides applied through it change
    // what the config service holds.
    BoosterConfig& Config(const SerializableGuid& id) {
        BoosterConfig* config = nullptr;
        EXPECT_TRUE(configService->TryGetConfig(id.Value(), config));
        return *config;
    }
};

TEST_F(BoosterDataProviderTest, EachGameOffersItsBoostersOnceInSortOrder) {
    // A second button for the same game must not list the booster twice: arrows away still shows
    // Booster_Hint once.
    hint["MinigameBoosterButtons"].push_back(hint["MinigameBoosterButtons"][0]);  // arrows away twice
    StartGame();
    struct Case {
        G game;
        std::vector<std::string> boosters;
    };
    // A game that no booster names gets an empty list, as tile sort does with this fixture's data.
    const std::vector<Case> cases{
        {G::LiquidSort, {"Booster_Undo", "Booster_Shuffle", "Booster_Hint"}},
        {G::ArrowsAway, {"Booster_Hint", "Booster_ExtraTime", "Booster_RestoreAttempts"}},
        {G::TripleMatch, {"Booster_Shuffle", "Booster_ExtraTime", "Booster_TimeFreeze", "Booster_RestoreAttempts"}},
        {G::TileSort, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Offered(c.game), c.boosters) << MiniGameTypeName(c.game);
}

TEST_F(BoosterDataProviderTest, DescriptionsFallBackToTheBoosterResource) {
    // Only the first button, liquid sort's, gets texts of its own. Other games fall back to the
    // stock resource's text, chosen by the same confirmation flag.
    shuffle["MinigameBoosterButtons"][0]["Description"] = "Mix one bottle";
    shuffle["MinigameBoosterButtons"][0]["ConfirmationDescription"] = "Tap a bottle";
    StartGame();
    const BoosterConfig& config = Config(B::Booster_Shuffle);
    struct Case {
        G game;
        bool confirmation;
        std::string text;
    };
    for (const Case& c : {Case{G::LiquidSort, false, "Mix one bottle"}, Case{G::LiquidSort, true, "Tap a bottle"},
                          Case{G::TripleMatch, true, "Stock confirmation"}, Case{G::CaptureCat, false, "Stock text"}})
        EXPECT_EQ(config.GetDescriptionForMinigame(c.game, c.confirmation, configService), c.text)
            << MiniGameTypeName(c.game) << c.confirmation;
}

TEST_F(BoosterDataProviderTest, UsesAreCountedPerLevelAndSummarisedByName) {
    StartGame();
    auto& usage = Meta()->BoosterModel.BoosterUsageDict;
    usage[B::Booster_Undo] = 2;
    // No config has this id. Its 5 uses stay in the model but have no name to be summed up under,
    // so the summary holds undo's 2 alone.
    usage[SerializableGuid("ffffffffffffffffffffffffffffffff")] = 5;
    EXPECT_EQ(Boosters().GetCurrentBoosterUsedAmount(Config(B::Booster_Undo)), 2);
    // A booster without an entry counts as 0 uses.
    EXPECT_EQ(Boosters().GetCurrentBoosterUsedAmount(Config(B::Booster_Hint)), 0);
    EXPECT_EQ(Boosters().GetBoosterUsageSummary(), (std::map<std::string, std::int32_t>{{"Booster_Undo", 2}}))
        << "a use without a loaded config is left out";
}

TEST_F(BoosterDataProviderTest, TheExtraTimeConfigTakesOnlyItsSecondsFromRemoteOverrides) {
    StartGame();
    auto* config = dynamic_cast<AddExtraTimeBoosterConfig*>(&Config(B::Booster_ExtraTime));
    ASSERT_NE(config, nullptr);
    // SortOrder is offered as well but ignored: it stays 60 while AddedSeconds becomes 45. The
    // plain undo config below does accept a new SortOrder.
    config->ApplyOverrides(nlohmann::json{{"SortOrder", 1}, {"AddedSeconds", 45}});
    EXPECT_EQ(config->SortOrder, 60);
    EXPECT_EQ(config->AddedSeconds, 45);

    BoosterConfig& undo = Config(B::Booster_Undo);
    // Plain values replace the old ones, whereas the button list is edited by action. Removing
    // index 0 takes away the table sort button and leaves column sort's in place.
    undo.ApplyOverrides(nlohmann::json{{"SortOrder", 99},
                                       {"ResourceConfig", HintStock},
                                       {"MinigameBoosterButtons", {{{"$action", "remove"}, {"$index", 0}}}}});
    EXPECT_EQ(undo.SortOrder, 99);
    EXPECT_EQ(undo.ResourceConfig.Uuid(), SerializableGuid(HintStock));
    EXPECT_FALSE(undo.IsOfferedIn(G::TableSort));
    EXPECT_TRUE(undo.IsOfferedIn(G::ColumnSort));
}

}  // namespace
}  // namespace parlor
