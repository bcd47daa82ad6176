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

    FieldJson::Read(json::parse(R"({"Chance": null})"), read);
    EXPECT_FALSE(read.Chance.has_value());
    EXPECT_EQ(read.Rewards.size(), 2u) << "absent members keep their values";
}

TEST(FieldJsonTest, ErrorsNameTheFieldFromTheOutermostRecord) {
    struct Case {
        const char* json;
        const char* path;
    };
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
            ADD_FAILURE() << c.json;
        } catch (const FieldJsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << e.what();
        }
    }
}

}  // namespace parlor::fieldjsontest
