/*
 * Checks that a red-dot badge counts the entries equal to its id or under it, and that its dot and
 * number follow as entries come and go. Entries are added and cleared through commands, not on the
 * badge, so the tests cover the way from a command to what the badge shows. The first test adds
 * entries before the badges exist, the second builds the badges first, and the last leaves a badge
 * without an id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/ClearRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::reddotwidgettest {

class RedDotWidgetTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override { StartWidgets(); }
    RedDotWidget* Badge(const std::string& id, bool showCount) {
        return Make<RedDotWidget>(MetaWidgetTemplates::RedDot, [id, showCount](RedDotWidget& badge) { badge.Setup(id, showCount); });
    }
    void Add(const std::string& id) { AddRedDotCommandExtensions::ExecuteAddRedDotCommand(Commands(), id); }
    static bool DotShown(RedDotWidget& badge) { return badge.Dot()->ActiveSelf(); }
};

TEST_F(RedDotWidgetTest, ABadgeCountsTheEntriesEqualToItsIdOrUnderItAfterASeparator) {
    Add(RedDotIds::ProfileMasteryBadges + std::string(".2"));
    Add(RedDotIds::ProfileMasteryBadges + std::string(".2.5"));
    struct Case {
        std::string id;
        bool showCount;
        int count;
        std::string text;
    };
    // The entries end in .2 and .2.5. The id ending in .2 counts both, one by equality and one as
    // its prefix plus a dot, while .25 counts neither. The empty id counts 0 instead of taking in
    // everything. With showCount off the count is still 2 and the dot shows, but the number stays
    // hidden.
    const std::vector<Case> cases = {
        {"profile.mastery_badges", true, 2, "2"},
        {"profile.mastery_badges.2", true, 2, "2"},
        {"profile.mastery_badges.2.5", true, 1, "1"},
        {"profile.mastery_badges.25", true, 0, ""},
        {"profile.mastery_badges", false, 2, ""},
        {"", true, 0, ""},
    };
    for (const Case& c : cases) {
        RedDotWidget* badge = Badge(c.id, c.showCount);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->Count(), c.count) << c.id;
        EXPECT_EQ(DotShown(*badge), c.count > 0) << c.id;
        const bool textShown = badge->CountText()->GetGameObject().ActiveSelf();
        EXPECT_EQ(textShown, !c.text.empty()) << c.id;
        if (textShown) {
            EXPECT_EQ(badge->CountText()->GetText(), c.text) << c.id;
        }
    }
}

TEST_F(RedDotWidgetTest, BadgesFollowRedDotsAddedAndClearedWithoutAnyOtherRefresh) {
    RedDotWidget* group = Badge("profile.mastery_badges", true);
    RedDotWidget* rank = Badge("profile.mastery_badges.2", false);
    RedDotWidget* other = Badge("profile.mastery_badges.3", false);
    ASSERT_TRUE(group && rank && other);
    EXPECT_FALSE(DotShown(*group));

    Add("profile.mastery_badges.2.LiquidSort");
    Add("profile.mastery_badges.3.LiquidSort");
    EXPECT_TRUE(DotShown(*group) && DotShown(*rank) && DotShown(*other));
    EXPECT_EQ(group->CountText()->GetText(), "2");

    // Clearing takes the id and what lies under it: the entry that goes is the .2.LiquidSort one,
    // though the command names its parent. The group falls from 2 to 1 because the entry under .3
    // stays.
    ClearRedDotCommandExtensions::ExecuteClearRedDotCommand(Commands(), "profile.mastery_badges.2");
    EXPECT_FALSE(DotShown(*rank));
    EXPECT_TRUE(DotShown(*other));
    EXPECT_EQ(group->CountText()->GetText(), "1");

    ClearRedDotCommandExtensions::ExecuteClearRedDotCommand(Commands(), "profile.mastery_badges");
    EXPECT_FALSE(DotShown(*group) || DotShown(*other));
    EXPECT_FALSE(group->CountText()->GetGameObject().ActiveSelf());
}

TEST_F(RedDotWidgetTest, ABadgeWithoutParametersNeverShows) {
    // No setup callback is passed, so this badge gets no id and the entry added below must not
    // light it.
    RedDotWidget* badge = Make<RedDotWidget>(MetaWidgetTemplates::RedDot);
    ASSERT_NE(badge, nullptr);
    Add("profile");
    EXPECT_EQ(badge->Count(), 0);
    EXPECT_FALSE(DotShown(*badge));
    EXPECT_FALSE(badge->CountText()->GetGameObject().ActiveSelf());
}

}  // namespace parlor::reddotwidgettest
