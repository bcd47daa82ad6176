/*
 * Drives the hint engine against real levels and compares its pool of suggested sets with a short
 * text. A level is laid out from letters, some items may be collected first, and the engine then
 * builds its pool from field and tray. After that each collect or refund is applied to the level
 * before the engine is told, since it reads the level's new state when it updates the pool. One
 * table covers the rules for filling, replacing and dropping sets; two further tests follow the
 * change of mode and the cursor.
 */
#include "Game/Minigames/TripleMatch/Hints/TRMHintEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"

namespace parlor::triplematch {
namespace {

using test::Letter;
using Mode = TRMHintEngine::CycleMode;

// Levels up to 3 start early; early pools hold up to `early` sets, late ones up to `late`.
TRMHintConfig Config(int early, int late, int threshold = 3) { return {5, 2, 4, 6, 10, 4, 6, 8, 1.2f, threshold, early, late}; }

// "A:0,1,2 C*:6,7,8 B~:3,4,5": each set's kind, '*' when tray-assisted, '~' when partial, and its
// members by spawn index (the fixture puts item i at x = i).
std::string Describe(const TRMHintEngine& engine) {
    std::string text;
    // Walks the pool in its own order, so a comparison with the text also pins the order in which
    // sets were added.
    for (const auto& set : engine.Pool()) {
        if (!text.empty()) text += ' ';
        text += Letter(set->Type);
        if (set->SetKind == TRMHintSet::Kind::TrayAssisted) text += '*';
        if (set->CurrentState == TRMHintSet::State::Partial) text += '~';
        text += ':';
        for (std::size_t i = 0; i < set->Members.size(); ++i)
            text += (i ? "," : "") + std::to_string(static_cast<int>(set->Members[i]->WorldPosition.x));
    }
    return text;
}

class TRMHintEngineTest : public test::TRMLevelTest {
protected:
    // Collects the first item of the kind and hands the result to the engine, as the hint widget does.
    void CollectInto(TRMHintEngine& engine, const TRMModelContainer& level, char kind) {
        // The level changes first: by the time the engine hears of it, the item is in the tray and
        // a completed triple has already merged.
        const auto result = Collect(level, kind);
        ASSERT_NE(result.Params.Item, nullptr);
        // The merged models are passed along because a merge can use up a member of a set: with A0
        // and A1 in the tray, collecting A2 ends the set 2,3,4, although 3 and 4 are still on the
        // field.
        engine.OnItemCollected(*result.Params.Item, result.MergedModels);
    }
    // The play-on after a full tray: the tray goes back to the field.
    void Refund(TRMHintEngine& engine, TRMModelContainer& level) {
        // The level is put into its failed state before the reset, as in a real play-on.
        SetFailed(level);
        TRMResetTrayItemsCommandExtensions::ExecuteTRMResetTrayItemsCommand(Commands());
        ASSERT_TRUE(level.ItemsInTray.IsEmpty());
        // Told only once the tray is empty, so that the refill counts the returned items as part
        // of the field.
        engine.OnTrayRefunded();
    }
};

TEST_F(TRMHintEngineTest, ThePoolFollowsTheFieldTheTrayAndThePlayersCollects) {
    StartTriple();
    struct Case {
        const char* name;
        const char* field;
        const char* objectives;
        // These items are already in the tray when the engine is constructed, so they test the
        // initial build and not an update.
        const char* before;  // collected before the engine starts
        int levelIndex;      // zero-based
        TRMHintConfig config;
        const char* actions;  // after: kinds collected one by one, "r" for the refund of the tray
        const char* pool;
        Mode mode;
    };
    // Members of a tray-assisted set include the items in the tray. For AAABBBCCCXXX with AABBC
    // collected, C6 lies in the tray and C7 and C8 on the field, hence C*:6,7,8. After a refund
    // the returned items stand behind those that never left, so the same kind reads C:7,8,6.
    const Case cases[] = {
        {"level number 3 at threshold 3 starts early", "AAABBBZZZ", "Z3", "", 2, Config(1, 2), "", "A:0,1,2",
         Mode::EarlyReduction},
        {"level number 4 starts late", "AAABBBZZZ", "Z3", "", 3, Config(1, 2), "", "A:0,1,2 B:3,4,5", Mode::Replenishing},
        {"the junk pass comes before the goal kind", "AAAAAABBB", "A6", "", 5, Config(1, 2), "", "B:6,7,8 A:0,1,2",
         Mode::Replenishing},
        {"a second set of one kind comes from a later pass", "AAAAAABBBCCC", "A6", "", 5, Config(1, 4), "",
         "B:6,7,8 C:9,10,11 A:0,1,2 A:3,4,5", Mode::Replenishing},
        {"an empty late pool builds no board set", "AAABBB", "A3", "", 5, Config(1, 0), "", "", Mode::Replenishing},
        {"a tray of 4 brings no tray-assisted set", "AAABBBCCCXXX", "A3 B3", "AABB", 5, Config(1, 3), "",
         "C:6,7,8 X:9,10,11", Mode::Replenishing},
        {"at 5 a junk kind once in the tray gets one and shuts out board sets", "AAABBBCCCXXX", "A3 B3", "AABBC", 5,
         Config(1, 3), "", "C*:6,7,8", Mode::Replenishing},
        {"at 5 goal kinds get none", "AAABBBCCCXXXDDD", "A3 B3 D3", "AABBD", 5, Config(1, 3), "", "C:6,7,8 X:9,10,11",
         Mode::Replenishing},
        {"at 6 kinds twice in the tray get one, goal or not; once is not enough", "AAABBBCCCDDD", "A3 B3", "AABBCD", 5,
         Config(1, 3), "", "A*:0,1,2 B*:3,4,5", Mode::Replenishing},
        {"at 5 a junk kind twice in the tray gets one; kinds the field cannot complete get none", "AABBBCCXXX", "X3",
         "AABBC", 5, Config(1, 3), "", "B*:2,3,4", Mode::Replenishing},
        {"reaching 5 discards the board sets for the tray-assisted one", "AAABBBCCCXXX", "A3 B3", "AABB", 5, Config(1, 3),
         "C", "C*:6,7,8", Mode::Replenishing},
        {"a collected member is replaced by a free item of its kind", "AAAAXXXZZZ", "Z3", "", 5, Config(1, 1), "A",
         "A~:1,2,3", Mode::Replenishing},
        {"with no free item left the set is dropped and the pool refilled", "AAAXXXZZZ", "Z3", "", 5, Config(1, 1), "A",
         "X:3,4,5", Mode::Replenishing},
        {"an early pool is not refilled", "AAAXXXZZZ", "Z3", "", 0, Config(1, 2), "A", "", Mode::EarlyReduction},
        {"a merge with a member ends its set", "AAAAAXXXZZZ", "Z3", "AA", 5, Config(1, 1), "A", "X:5,6,7",
         Mode::Replenishing},
        {"a dry early pool with an empty tray flips to a late pool once", "AAAXXXZZZ", "Z3", "", 0, Config(1, 2), "AAA",
         "X:3,4,5 Z:6,7,8", Mode::Replenishing},
        {"the refund drops tray-assisted sets and fills from the field in field order", "AAABBBCCCXXX", "A3 B3", "AABBC", 5,
         Config(1, 2), "r", "C:7,8,6 X:9,10,11", Mode::Replenishing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own level and engine, so neither tray nor pool carries over.
        const auto level = SetUpLevel(c.field, c.objectives);
        CollectAll(*level, c.before);
        TRMHintEngine engine(*level, c.config, c.levelIndex);
        for (const char action : std::string(c.actions)) {
            // A lower-case r cannot be mistaken for a kind, as the fields use capital letters.
            if (action == 'r') Refund(engine, *level);
            else CollectInto(engine, *level, action);
        }
        EXPECT_EQ(Describe(engine), c.pool);
        EXPECT_EQ(engine.Mode(), c.mode);
        // The target size follows the mode the engine is in now, not the one it started with: the
        // case that flips begins with a target of 1 and ends with 2.
        EXPECT_EQ(engine.PoolTarget(), c.mode == Mode::Replenishing ? c.config.LatePoolSize() : c.config.EarlyPoolSize());
    }
}

TEST_F(TRMHintEngineTest, AFlippedPoolDoesNotFlipAgainAndRefillsAsALatePool) {
    StartTriple();
    const auto level = SetUpLevel("AAAXXXBBBBZZZ", "Z3");
    TRMHintEngine engine(*level, Config(1, 2), 0);
    ASSERT_EQ(Describe(engine), "A:0,1,2");
    // The first A breaks the only set, as no fourth A can replace it, and the early pool stays
    // empty. The flip waits for the third A, whose merge empties the tray.
    for (const char kind : std::string("AAA")) CollectInto(engine, *level, kind);
    ASSERT_EQ(Describe(engine), "X:3,4,5 B:6,7,8");
    // Late now: a dropped set is made good from the field again.
    CollectInto(engine, *level, 'X');
    // Taking X3 leaves only two X, so that set is dropped. B moves up, and the goal kind Z fills
    // the free place because B9 alone makes no set.
    EXPECT_EQ(Describe(engine), "B:6,7,8 Z:10,11,12");
    EXPECT_EQ(engine.Mode(), Mode::Replenishing);
}

TEST_F(TRMHintEngineTest, GetNextSetGoesRoundTheActiveSetsAndKeepsTheCursorWhenNoneIsLeft) {
    StartTriple();
    const auto level = SetUpLevel("AAABBBCCCZZZ", "Z3");
    TRMHintEngine engine(*level, Config(1, 3), 5);
    ASSERT_EQ(Describe(engine), "A:0,1,2 B:3,4,5 C:6,7,8");
    std::string handed;
    // Four calls on three sets show the wrap: A, B, C, then A again, which leaves the cursor on
    // index 1.
    for (int i = 0; i < 4; ++i) handed += Letter(engine.GetNextSet()->Type);
    EXPECT_EQ(handed, "ABCA");
    EXPECT_EQ(engine.Cursor(), 1);

    // The state is set directly on the pooled set, so the engine gets no event and does not
    // refill; only the skipping is tested.
    engine.Pool()[1]->CurrentState = TRMHintSet::State::Merged;
    EXPECT_EQ(Letter(engine.GetNextSet()->Type), 'C') << "a spent set is skipped";
    EXPECT_EQ(Letter(engine.GetNextSet()->Type), 'A') << "and the cursor wraps";
    EXPECT_EQ(engine.Cursor(), 1);

    engine.Pool()[0]->CurrentState = TRMHintSet::State::Discarded;
    engine.Pool()[2]->CurrentState = TRMHintSet::State::Merged;
    EXPECT_EQ(engine.GetNextSet(), nullptr);
    // A search that finds nothing leaves the cursor where it was.
    EXPECT_EQ(engine.Cursor(), 1);

    // One item of each kind can form no set of three, so the pool starts empty and a request must
    // return null.
    const auto empty = SetUpLevel("ABZ", "Z1");
    TRMHintEngine none(*empty, Config(1, 3), 5);
    EXPECT_EQ(none.PoolCount(), 0);
    EXPECT_EQ(none.GetNextSet(), nullptr);
}

}  // namespace
}  // namespace parlor::triplematch
