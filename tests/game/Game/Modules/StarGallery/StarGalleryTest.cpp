/*
 * Checks which gallery entries a gain of stars pays and when the payment happens. The constructor
 * stages two sections of entries, tests may change them, and Start then loads the lot. Some tests
 * ask the command what it would pay through CanExecute, which leaves the inventory alone; others
 * grant stars and read the resulting amounts. Each entry pays as much as the stars it requires, so
 * a sum reveals which entries were paid.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/StarGallery/GrantStarGalleryRewardCommand.h"
#include "Game/Modules/StarGallery/StarGalleryConfig.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

constexpr const char* TableSection = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e01";
constexpr const char* ExtraSection = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e02";
constexpr const char* Missing = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e09";

// The table-sort game's section has entries at 5, 10, 12 and 15 stars, each paying as many
// coins; the gallery's one extra section has 11 and 40, paying play-on tokens.
class StarGalleryTest : public test::MetaGameTest {
protected:
    // Staged in the constructor and not loaded yet, so a test body can still replace a section or
    // flip the switch before it calls Start.
    StarGalleryTest() {
        startConfig["GrantStarGalleryRewards"] = true;
        minigames[0].starGallerySection = TableSection;
        SetSection(TableSection, {{5, C::Coins}, {10, C::Coins}, {12, C::Coins}, {15, C::Coins}});
        SetSection(ExtraSection, {{11, C::PlayOnToken}, {40, C::PlayOnToken}});
        extraConfigs.push_back({"Gallery", StarGalleryId, "StarGalleryConfig", {{"AfterMinigameSections", {ExtraSection}}}, true});
    }
    // Calling it again with the same id replaces that section's entries instead of queuing a
    // second config with the same id. The lists are read at loading, so calls belong before Start.
    void SetSection(const std::string& id, const std::vector<std::pair<int, SerializableGuid>>& entries) {
        auto list = nlohmann::json::array();
        for (const auto& [stars, reward] : entries)
            list.push_back({{"RequiredStarAmount", stars}, {"Reward", {{"Config", reward.ToString()}, {"Amount", stars}}}});
        for (auto& extra : extraConfigs)
            if (extra.id == id) extra.fields["Entries"] = list;
        if (std::none_of(extraConfigs.begin(), extraConfigs.end(), [&](const auto& e) { return e.id == id; }))
            extraConfigs.push_back({"Section" + id, id, "StarGallerySectionConfig", {{"Entries", list}}});
    }
    GrantStarGalleryRewardCommand& Gallery(int stars) {
        return GrantStarGalleryRewardCommandExtensions::GetGrantStarGalleryRewardCommand(Commands(), ResourceData(C::Stars, stars));
    }
    // The required amounts of the entries an addition would pay, or the refusal.
    std::pair<std::vector<int>, std::string> Reached(int owned, int added) {
        // Written straight into the inventory, because granting the stars would itself pay out
        // entries. As CanExecute pays nothing, many cases can share one Start.
        Meta()->InventoryModel.Resources[C::Stars] = owned;
        std::shared_ptr<const GrantStarGalleryRewardCommand::Status> status;
        const bool allowed = Gallery(added).CanExecute(status, true);
        std::vector<int> amounts;
        // The status is read on refusals too, so this helper suits checks that fill it in either
        // way.
        for (const auto& entry : status->Rewards) amounts.push_back(entry.RequiredStarAmount);
        return {amounts, allowed ? std::string() : status->ReasonMessage};
    }
};

TEST_F(StarGalleryTest, AnAdditionPaysEveryEntryItCarriesTheTotalUpTo) {
    Start();
    struct Case {
        const char* name;
        int owned;
        int added;
        std::vector<int> paid;
        std::string refusal;
    };
    // An entry is paid when it lies above the owned stars and not above the new total. Owning 9
    // and adding 3 covers 10 to 12: the table section gives 10 and 12, the extra one 11, while 5
    // is already behind and 15 is still ahead.
    const std::vector<Case> cases = {
        {"two entries in one section, then the extra one", 9, 3, {10, 12, 11}, ""},
        {"an entry at exactly the new total", 9, 1, {10}, ""},
        {"an entry at exactly the owned total was paid before", 10, 2, {12, 11}, ""},
        {"the mini-game sections come first", 4, 8, {5, 10, 12, 11}, ""},
        {"nothing added", 9, 0, {}, "No rewards ot grant"},
        {"beyond every entry", 40, 5, {}, "No rewards ot grant"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reached(c.owned, c.added), std::make_pair(c.paid, c.refusal)) << c.name;
}

TEST_F(StarGalleryTest, ASectionOutOfOrderStopsAtTheFirstEntryBeyondTheTotal) {
    SetSection(TableSection, {{5, C::Coins}, {20, C::Coins}, {8, C::Coins}});
    Start();
    // With a total of 10 the walk pays 5 and stops at 20, so the entry at 8 is not reached
    // although the total covers it.
    EXPECT_EQ(Reached(0, 10).first, (std::vector<int>{5}));
}

TEST_F(StarGalleryTest, StarsGrantedArePaidOutBeforeTheyAreStored) {
    Start();
    Meta()->InventoryModel.Resources[C::Stars] = 9;
    ASSERT_TRUE(Grant({ResourceData(C::Stars, 3)}, ResourceChanged::Source::LevelReward));
    // Entries 10 and 12 pay 22 coins. Had the stars been stored first, the check would have
    // started from 12 and reached up to 15, paying 15 coins instead.
    EXPECT_EQ(Amount(C::Coins), 10 + 12);
    EXPECT_EQ(Amount(C::PlayOnToken), 11);
    EXPECT_EQ(Amount(C::Stars), 12);
}

TEST_F(StarGalleryTest, AStarRewardDoesNotPayTheSameEntriesAgain) {
    SetSection(TableSection, {{5, C::Stars}});
    Start();
    ASSERT_TRUE(Grant({ResourceData(C::Stars, 6)}, ResourceChanged::Source::LevelReward));
    // The entry's own reward is 5 stars, which measured from zero would reach the entry at 5
    // again. A total of 11 shows that it was paid once.
    EXPECT_EQ(Amount(C::Stars), 6 + 5);
}

TEST_F(StarGalleryTest, TheSwitchAndABrokenSectionRefuse) {
    startConfig["GrantStarGalleryRewards"] = false;
    Start();
    EXPECT_EQ(Reached(9, 3).second, "Star gallery rewards disabled");
    // Changed on the loaded config, which the command consults at each check, so no restart is
    // needed.
    configService->GetConfigSingleton<StartGameConfig>()->GrantStarGalleryRewards = true;
    configService->GetConfigSingleton<StarGalleryConfig>()->AfterMinigameSections.push_back(SerializableGuid(Missing));
    // Cleared so that the message found below comes from this check and not from loading.
    console.Clear();
    Meta()->InventoryModel.Resources[C::Stars] = 9;
    std::shared_ptr<const GrantStarGalleryRewardCommand::Status> status;
    EXPECT_FALSE(Gallery(3).CanExecute(status, true)) << "a section naming nothing makes the check fail";
    EXPECT_TRUE(console.Contains("Error CanExecute method"));
    ASSERT_TRUE(Grant({ResourceData(C::Stars, 3)}, ResourceChanged::Source::LevelReward));
    EXPECT_EQ(Amount(C::Stars), 12) << "the stars are still stored";
}

TEST_F(StarGalleryTest, SectionsFollowThePlayOrderThenTheExtras) {
    minigames[1].starGallerySection = "";
    Start();
    const auto sections = Service<StarGalleryDataProvider>().GetSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].first->MiniGameType, MiniGameType::TableSort);
    EXPECT_EQ(sections[0].second->ToStringId(), TableSection);
    // A section from the gallery's extra list belongs to no mini-game, so the first half of its
    // pair is null and callers must test it. The second mini-game names no section and is left out
    // entirely.
    EXPECT_EQ(sections[1].first, nullptr);
    EXPECT_EQ(sections[1].second->ToStringId(), ExtraSection);
}

}  // namespace
}  // namespace parlor
