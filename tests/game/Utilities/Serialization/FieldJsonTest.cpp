/*
 * Checks that records which list their own members survive a trip to JSON and back, and that
 * faults in the input are reported by path. Each record names its members in a Fields template
 * that both writing and reading go through, so one list serves both directions. A strict read
 * throws a FieldJsonError, while ReadFieldsKeepingSound returns the faults and leaves the rest of
 * the record usable. The records nest, a Purse holding a Chest and a Chest a list of Reward, so
 * that paths of several parts can be checked.
 */
#include "Utilities/Serialization/FieldJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Utilities/SerializableGuid.h"

namespace parlor::fieldjsontest {

using nlohmann::json;

struct Reward {
    std::string Resource;
    std::int64_t Amount = 0;
    template <class V>
    void Fields(V& v) {
        v("Resource", Resource);
        v("Amount", Amount);
    }
};

struct Chest {
    std::vector<Reward> Rewards;
    std::optional<double> Chance;
    MiniGameType Game = MiniGameType::TableSort;
    SerializableGuid Id;
    template <class V>
    void Fields(V& v) {
        v("Rewards", Rewards);
        v("Chance", Chance);
        v("Game", Game);
        v("Id", Id);
    }
};

TEST(FieldJsonTest, RecordsReadBackWhatTheyWrite) {
    Chest chest;
    // The first amount does not fit in 32 bits, so it shows that whole numbers keep their 64-bit
    // range on the way through.
    chest.Rewards = {{"Coins", 9000000000}, {"Stars", 2}};
    chest.Chance = 0.25;
    chest.Game = MiniGameType::CaptureCat;
    chest.Id = SerializableGuid("0123456789abcdef0123456789abcdef");

    const json written = FieldJson::Write(chest);
    EXPECT_EQ(written["Game"], "capture_cat");
    Chest read;
    FieldJson::Read(written, read);
    ASSERT_EQ(read.Rewards.size(), 2u);
    EXPECT_EQ(read.Rewards[0].Amount, 9000000000);
    EXPECT_EQ(read.Rewards[1].Resource, "Stars");
    EXPECT_EQ(read.Chance, 0.25);
    EXPECT_EQ(read.Game, MiniGameType::CaptureCat);
    EXPECT_EQ(read.Id, chest.Id);

    // Reads into the record already filled above: an explicit null empties the optional, which
    // held 0.25 until now, whereas a missing member is not touched.
    FieldJson::Read(json::parse(R"({"Chance": null})"), read);
    EXPECT_FALSE(read.Chance.has_value());
    EXPECT_EQ(read.Rewards.size(), 2u) << "absent members keep their values";
}

TEST(FieldJsonTest, ErrorsNameTheFieldFromTheOutermostRecord) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Indexes in a path count from zero, so a bad Amount in the second reward gives
    // Rewards[1].Amount. A list of the wrong kind is named without an index.
    const Case cases[] = {
        {R"({"Rewards": [{"Amount": 1}, {"Amount": "2"}]})", "Rewards[1].Amount"},
        {R"({"Rewards": {"Amount": 1}})", "Rewards"},
        {R"({"Game": "chess"})", "Game"},
        {R"({"Chance": true})", "Chance"},
    };
    for (const auto& c : cases) {
        Chest chest;
        try {
            FieldJson::Read(json::parse(c.json), chest);
            // Reached only if the read did not throw, so a case that is wrongly accepted shows up
            // with its text.
            ADD_FAILURE() << c.json;
        } catch (const FieldJsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << e.what();
        }
    }
}

struct Purse {
    // No case writes 7, so a member that kept its value can be told from one that was read or set
    // to zero.
    std::int32_t Coins = 7;
    std::vector<Reward> Rewards;
    Chest Inner;
    template <class V>
    void Fields(V& v) {
        v("Coins", Coins);
        v("Rewards", Rewards);
        v("Inner", Inner);
    }
};

// Keeping what is sound: a list entry that does not fit goes, any other member keeps its value,
// a whole number is clamped; every fault is named by its path, never by its value.
TEST(FieldJsonTest, KeepingWhatIsSoundDropsOrCorrectsOnlyTheFaultyPart) {
    struct Case {
        const char* name;
        const char* json;
        std::int32_t coins;
        std::size_t rewards;
        std::vector<std::string> faults;  // the path and reason of each, in order
    };
    const Case cases[] = {
        {"all sound", R"({"Coins":3,"Rewards":[{"Amount":1}]})", 3, 1, {}},
        {"a member of the wrong kind keeps its value", R"({"Coins":"three","Rewards":[{"Amount":1}]})", 7, 1,
         {"Coins: expected a whole number, got a string; kept the value it had"}},
        {"a faulty entry is dropped whole", R"({"Rewards":[{"Amount":1},{"Amount":"x","Resource":"secret"},{"Amount":2}]})", 7, 2,
         {"Rewards[1].Amount: expected a whole number, got a string; dropped the entry"}},
        {"a fraction is rounded toward zero", R"({"Coins":41.9})", 41, 0, {"Coins: not a whole number; rounded toward zero"}},
        {"out of range is clamped", R"({"Coins":1e308})", 2147483647, 0,
         {"Coins: out of range (-2147483648 to 2147483647); clamped to the highest value"}},
        {"a fault nested in a member", R"({"Inner":{"Game":"no_such_game"},"Coins":1})", 1, 0, {"Inner.Game"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Purse purse;
        const auto faults = FieldJson::ReadFieldsKeepingSound(json::parse(c.json), purse);
        EXPECT_EQ(purse.Coins, c.coins);
        EXPECT_EQ(purse.Rewards.size(), c.rewards);
        // Has to stop the test on a mismatch, because the loop below indexes the expected faults
        // by the position of the actual ones.
        ASSERT_EQ(faults.size(), c.faults.size());
        for (std::size_t i = 0; i < faults.size(); ++i) {
            // With position 0, rfind can match only at the start, which makes this a prefix test:
            // the nested case gives just Inner.Game and leaves the rest of the wording open.
            EXPECT_EQ(std::string(faults[i].what()).rfind(c.faults[i], 0), 0u) << faults[i].what();
            EXPECT_EQ(std::string(faults[i].what()).find("secret"), std::string::npos);
        }
    }
    Purse strict;
    EXPECT_THROW(FieldJson::ReadFields(json::parse(R"({"Coins":41.9})"), strict), FieldJsonError) << "plain reads stay strict";
    // The root itself is an array here, so there is no record to keep anything of, and even the
    // lenient read throws.
    EXPECT_THROW(FieldJson::ReadFieldsKeepingSound(json::parse("[1]"), strict), FieldJsonError);
}

}  // namespace parlor::fieldjsontest
