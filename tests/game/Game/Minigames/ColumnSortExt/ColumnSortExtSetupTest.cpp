/*
 * Follows a level from its stored record to playable rods and on to its end. The first tests check
 * the mapping between pieces and item kinds and the pure step BuildRods; the later ones run the
 * set-up and completion commands in a booted save. The set-up renames colours, so a test cannot
 * expect the colours it wrote into a record. It either asks column sort's own set-up for the
 * renamed board or supplies configs for the first two colours of the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/ColumnSortConstants.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"
#include "Game/Minigames/ColumnSortExt/CompleteColumnSortExtLevelCommand.h"
#include "Game/Minigames/ColumnSortExt/SetupColumnSortExtLevelCommand.h"
#include "support/MetaSaveFixture.h"

namespace parlor::columnsortext {
namespace {

using columnsort::ColumnSortLevelData;
using columnsort::RodData;
using columnsort::RodElement;
using columnsort::RodElementType;
using columnsort::RodItem;
using columnsort::RodItemColor;
using columnsort::RodItemData;
using columnsort::RodType;

RodElement Piece(RodItemColor color, RodElementType type = RodElementType::Item) { return {type, {RodItem::Donut, color}}; }
// Slots are listed from the bottom up, and a default element {} is an empty slot. The cover piece
// is stored for every rod type but makes a veil only on a covered rod: a normal rod with the
// default blue cover comes out uncovered.
RodData RodRecord(std::vector<RodElement> slots, RodType type = RodType::Normal, RodItemColor cover = RodItemColor::Blue) {
    return RodData(type, {RodItem::Donut, cover}, std::move(slots));
}
RodItemConfigReference KindOf(RodItemColor color) { return ColumnSortExtItemKinds::KindOf({RodItem::Donut, color}); }

// Every call makes a record with a new id, so two levels with the same rods are still different
// levels.
std::shared_ptr<ColumnSortLevelData> Level(std::vector<RodData> rods) {
    auto level = std::make_shared<ColumnSortLevelData>(Guid::NewGuid());
    level->SetMinigame(MiniGameType::ColumnSortExt);
    level->Rods = std::move(rods);
    return level;
}

TEST(ColumnSortExtItemKindsTest, EveryPieceHasItsOwnKindAndTheKindNamesThePieceBack) {
    std::vector<RodItemConfigReference> kinds;
    // Walks the colours by number from 0 up to Crimson; a colour numbered after Crimson would not
    // be checked here.
    for (int color = 0; color <= static_cast<int>(RodItemColor::Crimson); ++color) {
        const RodItemData piece{RodItem::Donut, static_cast<RodItemColor>(color)};
        const RodItemConfigReference kind = ColumnSortExtItemKinds::KindOf(piece);
        for (const RodItemConfigReference& other : kinds) EXPECT_FALSE(kind.SameKind(other)) << color;
        kinds.push_back(kind);
        RodItemData back;
        ASSERT_TRUE(ColumnSortExtItemKinds::TryGetPiece(kind, back));
        EXPECT_EQ(back, piece);
    }
    // This GUID belongs to no piece, so the way back must fail instead of returning some default
    // piece.
    RodItemData none;
    EXPECT_FALSE(ColumnSortExtItemKinds::TryGetPiece(RodItemConfigReference(SerializableGuid(std::string(32, 'a'))), none));
}

// A level record's rods as the set-up maps them: one slot model per slot, the pieces at the
// bottom in their order, hidden ones hidden, a veil for a covered rod.
TEST(ColumnSortExtSetupRodsTest, EachRodBecomesARodModelWithASlotPerSlot) {
    // The rods cover a hidden piece, gaps between pieces, a veil and an empty rod. Rod 1 also has
    // five slots, so a fixed capacity of four would be noticed.
    const auto level = Level({RodRecord({Piece(RodItemColor::Orange, RodElementType::HiddenItem), Piece(RodItemColor::Red), Piece(RodItemColor::Red), {}}),
                              RodRecord({Piece(RodItemColor::Red), {}, Piece(RodItemColor::Orange), {}, {}}),
                              RodRecord({Piece(RodItemColor::Orange), Piece(RodItemColor::Orange), {}, {}}, RodType::Covered, RodItemColor::Red),
                              RodRecord({{}, {}, {}, {}})});
    std::vector<RodModel> rods;
    std::string reason;
    ASSERT_TRUE(SetupColumnSortExtLevelCommand::BuildRods(*level, rods, reason)) << reason;
    ASSERT_EQ(rods.size(), 4u);
    // The colour order renames the level's colours by first appearance, as column sort's set-up does.
    const columnsort::ColumnSortLevelModel board = columnsort::ColumnSortLevelModel::CreateForLevel(*level, true);
    // The bottom slots of rod 0 hold orange and then red, so first is whatever orange was renamed
    // to and second whatever red became. The checks below use these two in place of the record's
    // colours.
    const RodItemConfigReference first = ColumnSortExtItemKinds::KindOf(board.Rods()[0].Items()[0].ItemData);
    const RodItemConfigReference second = ColumnSortExtItemKinds::KindOf(board.Rods()[0].Items()[1].ItemData);

    EXPECT_EQ(rods[0].Capacity(), 4);
    EXPECT_TRUE(rods[0].Items[0].IsHidden);
    EXPECT_TRUE(rods[0].Items[0].Config.SameKind(first));
    EXPECT_TRUE(rods[0].Items[1].Config.SameKind(second) && !rods[0].Items[1].IsHidden);
    EXPECT_TRUE(rods[0].Items[3].IsEmpty());
    // An empty slot between pieces holds nothing: the pieces stack.
    EXPECT_EQ(rods[1].Capacity(), 5);
    // The record has red at slot 0 and orange at slot 2. After stacking they sit at slots 0 and 1,
    // and the three slots above are empty.
    EXPECT_TRUE(rods[1].Items[0].Config.SameKind(second));
    EXPECT_TRUE(rods[1].Items[1].Config.SameKind(first));
    EXPECT_TRUE(rods[1].Items[2].IsEmpty() && rods[1].Items[4].IsEmpty());
    ASSERT_TRUE(rods[2].IsCovered());
    // The veil's colour is renamed together with the pieces. If it kept the record's red, it could
    // wait for a kind that no rod on the board can complete.
    EXPECT_TRUE(rods[2].CoverModel->UnlockItemConfig.SameKind(second));
    EXPECT_FALSE(rods[0].IsCovered());
    EXPECT_TRUE(rods[3].IsEmpty());
    // Neither the empty rod nor the half-filled rod of one colour counts as completed.
    for (const RodModel& rod : rods) EXPECT_FALSE(rod.IsCompleted);
}

TEST(ColumnSortExtSetupRodsTest, RefusedLevelsNameTheirReasonAndARodSortedFromTheStartStartsCompleted) {
    struct Case {
        const char* name;
        std::vector<RodData> rods;
        std::string reason;  // empty: accepted
    };
    const RodElement blue = Piece(RodItemColor::Blue);
    // In the third case a single random piece can never make up a full rod of four, whichever
    // colour is drawn. The last case is the accepted one and is used again after the loop, so new
    // cases belong before it.
    const std::vector<Case> cases{
        {"frozen rod", {RodRecord({blue, blue, blue, blue}), RodRecord({{}, {}, {}, {}}, RodType::Frozen)},
         "Rod 1 is frozen; the extended column sort has no frozen rods"},
        {"no rods", {}, "The level has no rods."},
        {"random fill that cannot make whole colours", {RodRecord({Piece(RodItemColor::Random), {}, {}, {}})}, "?"},
        {"sorted rod", {RodRecord({blue, blue, blue, blue}), RodRecord({{}, {}, {}, {}})}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RodModel> rods;
        std::string reason;
        const bool built = SetupColumnSortExtLevelCommand::BuildRods(*Level(c.rods), rods, reason);
        EXPECT_EQ(built, c.reason.empty());
        // The mark "?" asks only for some reason, leaving its wording open.
        if (c.reason == "?") {
            EXPECT_FALSE(reason.empty());
        } else if (!c.reason.empty()) {
            EXPECT_EQ(reason, c.reason);
        }
    }
    std::vector<RodModel> rods;
    std::string reason;
    ASSERT_TRUE(SetupColumnSortExtLevelCommand::BuildRods(*Level(cases.back().rods), rods, reason));
    // A full rod of one kind is refused as a source and has no room as a target, so the set-up
    // itself must set the flag.
    EXPECT_TRUE(rods[0].IsCompleted) << "no move could complete it";
    // The result -1 means that no rod is left unfinished; the empty rod beside the sorted one
    // counts as finished.
    EXPECT_EQ(ColumnSortExtRules::FirstUnfinishedRod(rods), -1);
}

// The set-up and the end of a level as commands, in a save whose configs name the kinds used.
class ColumnSortExtSetupCommandTest : public test::MetaSaveTest {
protected:
    void SetUp() override {
        // The set-up renames a level's colours into the colour order: the first two are the ones
        // a two-colour level plays with.
        for (RodItemColor color : {columnsort::ColumnSortConstants::ColorsOrder[0], columnsort::ColumnSortConstants::ColorsOrder[1]})
            extraConfigs.push_back({std::string("RodItem") + std::string(columnsort::RodItemColorName(color)), KindOf(color).Uuid().ToString(),
                                    "RodItemConfig", nlohmann::json::object()});
        // Booting comes last because the configs listed above have to be part of the save it
        // loads. Each is stored under the GUID that KindOf gives for its colour, which is how a
        // piece finds it.
        Boot();
    }
    template <class TCommand>
    static std::string Reason(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        return command.CanExecute(status, true) ? std::string() : status->ReasonMessage;
    }
    // A null level can be passed as well; the command then refuses with its own message when
    // asked.
    SetupColumnSortExtLevelCommand& LevelSetUp(const std::shared_ptr<ColumnSortLevelData>& level) {
        return SetupColumnSortExtLevelCommandExtensions::GetSetupColumnSortExtLevelCommand(Commands(), level);
    }
};

TEST_F(ColumnSortExtSetupCommandTest, TheSetUpBuildsTheLevelsContainerOnlyWhenEveryKindHasItsConfig) {
    const RodElement blue = Piece(RodItemColor::Blue), brown = Piece(RodItemColor::Brown), green = Piece(RodItemColor::Green);
    EXPECT_EQ(Reason(LevelSetUp(nullptr)), SetupColumnSortExtLevelCommand::NoLevelDataMessage);
    // Three colours: the third in the colour order has no config here.
    const auto three = Level({RodRecord({blue, brown, green, blue}), RodRecord({brown, green, blue, brown}), RodRecord({green, blue, brown, green}), RodRecord({{}, {}, {}, {}})});
    // Each colour has four pieces, enough for one whole rod, so the fill is valid and the missing
    // config is the only ground for refusal. Only part of the message is compared.
    EXPECT_NE(Reason(LevelSetUp(three)).find("No rod item config"), std::string::npos);
    EXPECT_EQ(containers->GetContainer<ColumnSortExtModelContainer>(), nullptr);

    const auto two = Level({RodRecord({blue, brown, blue, brown}), RodRecord({brown, blue, brown, blue}), RodRecord({{}, {}, {}, {}})});
    // Set on the record so that the check below can see it arrive in the container's config.
    two->LayoutId = "three";
    auto& setup = LevelSetUp(two);
    ASSERT_EQ(Reason(setup), "");
    setup.Execute();
    const auto container = containers->GetContainer<ColumnSortExtModelContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Rods.size(), 3u);
    EXPECT_EQ(container->Config.LayoutId, "three");
    // The container refers to the very record it was built from, not to a copy.
    EXPECT_EQ(container->LevelDataInterface(), two.get());
    EXPECT_TRUE(container->CanPlay());

    // A second set-up replaces the level left behind.
    auto& again = LevelSetUp(Level({RodRecord({blue, blue, brown, brown}), RodRecord({brown, brown, blue, blue}), RodRecord({{}, {}, {}, {}})}));
    again.Execute();
    // The variable container still holds the first level, so that object stays alive and the new
    // one cannot turn up at the same address.
    EXPECT_NE(containers->GetContainer<ColumnSortExtModelContainer>(), container);
}

TEST_F(ColumnSortExtSetupCommandTest, TheLevelEndsOnlyOnceEveryRodIsFinishedAndOnlyOnce) {
    // Fetched once and asked again at each stage: with no level, with unfinished rods, when ready
    // and after the end. Reason checks afresh each time, so no earlier answer is repeated.
    auto& complete = CompleteColumnSortExtLevelCommandExtensions::GetCompleteColumnSortExtLevelCommand(Commands());
    EXPECT_EQ(Reason(complete), CompleteColumnSortExtLevelCommand::NoLevelMessage);
    const RodElement blue = Piece(RodItemColor::Blue), brown = Piece(RodItemColor::Brown);
    auto& setup = LevelSetUp(Level({RodRecord({blue, blue, blue, brown}), RodRecord({brown, brown, brown, {}}), RodRecord({blue, {}, {}, {}})}));
    setup.Execute();
    const auto level = containers->GetContainer<ColumnSortExtModelContainer>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Reason(complete), "Rod at index 0 is not finished");
    // The brown on top of rod 0 fills rod 1; the three blues below it then fill rod 2 and leave
    // rod 0 empty. The moves go straight through the rules, without the move command, so nothing
    // but the completion command can end the level.
    ASSERT_TRUE(ColumnSortExtRules::Play(level->Rods, 0, 1));
    ASSERT_TRUE(ColumnSortExtRules::Play(level->Rods, 0, 2));
    ASSERT_EQ(Reason(complete), "");
    // No level is playing in the meta-game here: the level still ends, its win is reported as lost.
    complete.Execute();
    EXPECT_TRUE(level->IsLevelSolved());
    // The rods are still finished, so this refusal can only come from the level having ended
    // already.
    EXPECT_EQ(Reason(complete), CompleteColumnSortExtLevelCommand::LevelEndedMessage);
}

}  // namespace
}  // namespace parlor::columnsortext
