/*
 * Checks the player profile widgets against the saved meta model. The tests write progress,
 * counters or a name into the model, make the widget from its template with Setup in the creation
 * callback, and read its texts, sprites and active flags. The order matters, since most widgets
 * are expected to show what the model held at set-up. The edit button is the exception tested
 * here: it also has to follow a later name change made through a command.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"
#include "Ui/Components/PlayerProfile/StatCellWidget.h"
#include "Ui/Components/PlayerProfile/YourStatsWidget.h"
#include "Ui/Components/PlayerProfile/StarJourneyWidget.h"
#include "Ui/Components/PlayerProfile/TopGameWidget.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"
#include "support/ShippedAssets.h"

namespace parlor::playerprofilewidgetstest {

class PlayerProfileWidgetsTest : public test::MetaWidgetsTest {
protected:
    // The default avatar is configured before the widgets start, so that they start with it. The
    // test for the template picture depends on this.
    void SetUp() override {
        profileConfig["DefaultAvatar"] = "";
        StartWidgets();
    }
    // Changes the entry the model already has for a game and fails if there is none. The level
    // index counts from zero, so 2 is shown as "Level 3".
    void Progress(MiniGameType type, std::int32_t levelIndex, LevelSequenceState state = LevelSequenceState::Unlocked) {
        auto* model = Meta()->LevelProgressionModel.Find(type);
        ASSERT_NE(model, nullptr);
        model->SequenceState = state;
        model->CurrentLevelIndex = levelIndex;
    }
};

TEST_F(PlayerProfileWidgetsTest, TheTopGameIsTheFurthestPastTheFirstLevelsElseTheGameBeingPlayed) {
    // Liquid sort is further on, at index 4 against 2, but that does not yet count as past the
    // first levels. With no game qualifying, the one being played wins and shows index 2 as "Level
    // 3".
    Meta()->LevelProgressionModel.CurrentlyPlayingMiniGameType = MiniGameType::ColumnSort;
    Progress(MiniGameType::ColumnSort, 2);
    Progress(MiniGameType::LiquidSort, 4);
    TopGameWidget* top = Make<TopGameWidget>(MetaWidgetTemplates::TopGame, [](TopGameWidget& w) { w.Setup(); });
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->TopGame(), MiniGameType::ColumnSort) << "level index 4 is not past the first levels";
    EXPECT_EQ(top->LevelText()->GetText(), "Level 3");
    EXPECT_FALSE(top->MasteryBadge()->GetGameObject().ActiveSelf()) << "no ladder, no badge";

    Progress(MiniGameType::LiquidSort, 9);
    Progress(MiniGameType::ArrowsAway, 9);
    // A second widget is made because the top game is chosen during Setup. Both games now stand at
    // index 9, which is far enough to qualify and leaves the saved order to decide.
    TopGameWidget* tie = Make<TopGameWidget>(MetaWidgetTemplates::TopGame, [](TopGameWidget& w) { w.Setup(); });
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->TopGame(), MiniGameType::LiquidSort) << "the first in the saved order wins a tie";
    EXPECT_EQ(tie->LevelText()->GetText(), "Level 10");
}

TEST_F(PlayerProfileWidgetsTest, AnAvatarCellShowsItsStateAndOnlyAnOwnedOneCanBeClicked) {
    struct Case {
        bool owned, selected, saved;
    };
    // The four states are locked, owned, owned with the saved avatar selected, and owned with a
    // selection not yet saved. The last pair differs in the check mark alone, which shows that
    // ring and check are set independently.
    const std::vector<Case> cases = {{false, false, false}, {true, false, false}, {true, true, true}, {true, true, false}};
    for (const Case& c : cases) {
        AvatarCellWidget* cell = Make<AvatarCellWidget>(MetaWidgetTemplates::AvatarCell, [c](AvatarCellWidget& w) {
            w.Setup(nullptr, c.owned, c.selected, c.saved);
        });
        ASSERT_NE(cell, nullptr);
        const AvatarCellWidget::Views& views = cell->GetViews();
        EXPECT_EQ(views.SelectionRing.Get()->ActiveSelf(), c.selected);
        EXPECT_EQ(views.SavedCheck.Get()->ActiveSelf(), c.saved);
        EXPECT_EQ(views.LockedOverlay.Get()->ActiveSelf(), !c.owned);
        EXPECT_EQ(views.Button.Get()->Button()->Interactable(), c.owned);

        int clicks = 0;
        engine::Connection clicked = cell->Clicked().Connect([&](AvatarCellWidget& clickedCell) {
            EXPECT_EQ(&clickedCell, cell);
            ++clicks;
        });
        engine::PointerEventData tap;
        // The tap goes through the button's pointer handler, where an unowned cell's button is not
        // interactable and lets no click through.
        views.Button.Get()->Button()->OnPointerClick(tap);
        EXPECT_EQ(clicks, c.owned ? 1 : 0) << "owned " << c.owned;
    }
}

TEST_F(PlayerProfileWidgetsTest, WithoutASelectedOrDefaultAvatarTheTemplatePictureStays) {
    ActivePlayerProfileWidget* profile =
        Make<ActivePlayerProfileWidget>(MetaWidgetTemplates::ActivePlayerProfile, [](ActivePlayerProfileWidget& w) { w.Setup(); });
    ASSERT_NE(profile, nullptr);
    // The sprite named here is the one built into the template, so finding it shows that Setup
    // left the picture alone.
    EXPECT_EQ(profile->AvatarImage()->Sprite(), "heart");

    StarJourneyWidget* stars = Make<StarJourneyWidget>(MetaWidgetTemplates::StarJourney, [](StarJourneyWidget& w) { w.Setup(); });
    ASSERT_NE(stars, nullptr);
    // Compared with the gallery's own count and not a fixed number, so the check holds whatever
    // the fixture starts with.
    EXPECT_EQ(stars->StarCountText()->GetText(), std::to_string(Gallery().GetStarCount()));
}

TEST_F(PlayerProfileWidgetsTest, YourStatsCountFirstTryWinsUnlockedGamesAndCompletedLevelsInThatOrder) {
    Meta()->LevelProgressionModel.FirstTryWins = 7;
    // The completed-levels figure is read from this total. It is not the sum of the level indices
    // below, which would give 3 + 12 = 15 instead of 23.
    Meta()->LevelProgressionModel.TotalLevelStarsEarned = 23;
    // Of the four games set here, table sort and column sort are unlocked, one is still unlocking
    // and one is locked, so the count must be 2.
    Progress(MiniGameType::TableSort, 3);
    Progress(MiniGameType::LiquidSort, 0, LevelSequenceState::Unlocking);
    Progress(MiniGameType::ColumnSort, 12);
    Progress(MiniGameType::ArrowsAway, 0, LevelSequenceState::Locked);
    YourStatsWidget* stats = Make<YourStatsWidget>(MetaWidgetTemplates::YourStats, [](YourStatsWidget& w) { w.Setup(); });
    ASSERT_NE(stats, nullptr);
    std::vector<std::string> shown;
    // The cells are collected in the order they sit in the widget. Icon, label and value are
    // joined into one string, so a swapped icon or a changed order fails the comparison.
    for (StatCellWidget* cell : stats->GetGameObject().GetComponentsInChildren<StatCellWidget>(true))
        shown.push_back(cell->Icon()->Sprite() + " " + cell->Label()->GetText() + " " + cell->Value()->GetText());
    const YourStatsWidget::Views& views = stats->GetViews();
    EXPECT_EQ(shown, (std::vector<std::string>{views.FirstTryWinsIcon + " First Try Wins 7", views.GamesUnlockedIcon + " Games Unlocked 2",
                                               views.LevelsCompleteIcon + " Levels Complete 23"}))
        << "a game still unlocking is not unlocked";
    // Each counter shows a picture of its own colours; a white interface glyph vanishes on the cell.
    std::set<std::string> pictures;
    // The icon names are looked up in the shipped art list, so renaming a picture there without
    // changing the widget's views fails this test.
    const nlohmann::json art = test::ReadShippedAsset("Art/art.json");
    for (const auto& sprite : art["sprites"]) pictures.insert(sprite.value("sprite", ""));
    for (const std::string& icon : {views.FirstTryWinsIcon, views.GamesUnlockedIcon, views.LevelsCompleteIcon})
        EXPECT_TRUE(pictures.contains(icon)) << icon;
    Screenshot("your_stats");
}

TEST_F(PlayerProfileWidgetsTest, TheEditProfileButtonShowsTheNameFollowsItsChangesAndReportsClicks) {
    // The first name is in the model before the button exists, so Setup picks it up. The second
    // comes through the command while the button is alive, and no Setup or frame runs before the
    // text is read again.
    Meta()->PlayerProfileModel.Name = "Pip";
    EditProfileButtonWidget* button =
        Make<EditProfileButtonWidget>(MetaWidgetTemplates::EditProfileButton, [](EditProfileButtonWidget& w) { w.Setup(); });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->NameText()->GetText(), "Pip");

    ChangePlayerNameCommandExtensions::ExecuteChangePlayerNameCommand(Commands(), std::string("Marigold"));
    ASSERT_EQ(Meta()->PlayerProfileModel.Name, "Marigold");
    EXPECT_EQ(button->NameText()->GetText(), "Marigold") << "without another set-up";

    int clicks = 0;
    engine::Connection clicked = button->Clicked().Connect([&] { ++clicks; });
    engine::PointerEventData tap;
    // The outer call returns the interface button and the inner one the engine button it wraps,
    // which is what receives the pointer event. The widget then has to pass the click on through
    // its own signal.
    button->Button()->Button()->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
}

}  // namespace parlor::playerprofilewidgetstest
