/*
 * Tests two helpers that games derive from: a builder of analytics parameters for a level's start
 * and end, and a catalogue that finds level assets by id or index. Small subclasses fill in the
 * hooks, and the tests call the public methods of the bases, which in turn call those hooks. For
 * the catalogue, a level asset makes its own record first, and a referenced tutorial script then
 * replaces the steps in it. The script has to be preloaded before such a level is requested.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"
#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "support/ConfigServiceFixture.h"

namespace parlor::levelanalyticstest {

using Status = IAnalyticsService::LevelStatus;

enum class PieceColor { Red, Blue };

// A game's parameter builder over a small board: obstacle names and colour counts.
class BoardAnalytics final : public MiniGameLevelDataAnalyticsBase {
public:
    std::vector<std::string> obstacles;
    // A vector of pairs keeps the order in which colours were added; a map would sort them by key
    // and put Red before Blue.
    std::vector<std::pair<PieceColor, int>> colors;  // in the board's order
    int moves = 0;

protected:
    void AddLevelStartParams(AnalyticsParameters& parameters) override {
        parameters["colors"] = DictToString(colors, [](PieceColor c) { return c == PieceColor::Red ? "Red" : "Blue"; });
    }
    // Returning false for an empty list keeps the obstaclesPresent key out of the start parameters
    // altogether, instead of sending an empty string.
    bool TryCreateObstacles(std::vector<std::string>& names) override {
        names = obstacles;
        return !obstacles.empty();
    }
    void AddLevelWinParams(AnalyticsParameters& parameters) override { parameters["result"] = std::string("won"); }
    void AddLevelLoseParams(AnalyticsParameters& parameters) override { AddIfNotZero(parameters, "moves", moves); }
};

TEST(MiniGameLevelDataAnalyticsTest, BuildsEachStatusParameters) {
    BoardAnalytics analytics;
    analytics.colors = {{PieceColor::Blue, 3}, {PieceColor::Red, 2}};
    analytics.moves = 4;
    struct Case {
        const char* name;
        std::vector<std::string> obstacles;
        Status status;
        AnalyticsParameters expected;
    };
    // The win, lose and abandon rows carry an obstacle too, yet expect no obstaclesPresent key:
    // obstacles are reported at the start only.
    const Case cases[] = {
        {"start without obstacles", {}, Status::Start, {{"colors", std::string("Blue:3,Red:2")}}},
        {"start with obstacles", {"A", "B"}, Status::Start,
         {{"colors", std::string("Blue:3,Red:2")}, {"obstaclesPresent", std::string("A,B")}}},
        {"win", {"A"}, Status::Win, {{"result", std::string("won")}}},
        {"lose", {"A"}, Status::Lose, {{"moves", std::int64_t{4}}}},
        {"abandon uses the lose parameters", {"A"}, Status::Abandon, {{"moves", std::int64_t{4}}}},
    };
    for (const auto& c : cases) {
        analytics.obstacles = c.obstacles;
        const auto parameters = analytics.AdditionalParamsForAnalytics(c.status);
        ASSERT_TRUE(parameters.has_value()) << c.name;
        EXPECT_EQ(*parameters, c.expected) << c.name;
    }
    // The value 4 matches none of the statuses in the table, and the answer is no parameter set at
    // all rather than an empty one.
    EXPECT_FALSE(analytics.AdditionalParamsForAnalytics(static_cast<Status>(4)).has_value());
}

TEST(MiniGameLevelDataAnalyticsTest, AddsOnlyPositiveCountsAndJoinsCountsInOrder) {
    AnalyticsParameters parameters;
    // Despite its name, AddIfNotZero also drops negative values. Each value gets its own key, so
    // the empty check covers both.
    for (int value : {0, -3}) MiniGameLevelDataAnalyticsBase::AddIfNotZero(parameters, "n" + std::to_string(value), value);
    EXPECT_TRUE(parameters.empty());
    MiniGameLevelDataAnalyticsBase::AddIfNotZero(parameters, "n", 1);
    EXPECT_EQ(parameters.at("n"), AnalyticsValue(std::int64_t{1}));

    EXPECT_EQ(MiniGameLevelDataAnalyticsBase::DictToString(std::map<std::string, int>{}), "");
    // The order comes from the container: std::map sorts its keys, so "a" is printed before "b"
    // although it was listed second.
    EXPECT_EQ(MiniGameLevelDataAnalyticsBase::DictToString(std::map<std::string, int>{{"b", 1}, {"a", 2}}), "a:2,b:1");
    EXPECT_EQ(MiniGameLevelDataAnalyticsBase::DictToString(std::map<int, int>{{7, 1}}), "7:1");
}

class CatalogueLevel final : public AbstractMiniGameLevelData {
public:
    CatalogueLevel() : AbstractMiniGameLevelData(MiniGameType::ClosetSort) {}
};

class LevelAsset final : public MiniGameLevelBaseScriptable<CatalogueLevel> {
public:
    // The base is initialised before _name, so "file-" + name still reads the full text and the
    // move happens afterwards.
    LevelAsset(std::string id, std::string name, std::optional<TutorialFlowConfigReference> tutorial = std::nullopt)
        : MiniGameLevelBaseScriptable(std::move(id), "file-" + name, std::move(tutorial)), _name(std::move(name)) {}

protected:
    // Gives the record one step of its own. The script below has two, so the step count shows
    // which of them a level ended up with.
    std::shared_ptr<CatalogueLevel> ToLevelData() const override {
        auto level = std::make_shared<CatalogueLevel>();
        level->SetLevelName(_name);
        level->SetTutorialSteps(std::vector<TutorialStep>{TutorialStep{}});
        return level;
    }

private:
    std::string _name;
};

class Catalogue final : public MiniGameLevelsBaseScriptable<LevelAsset, CatalogueLevel> {
public:
    explicit Catalogue(std::vector<std::shared_ptr<LevelAsset>> levels) : MiniGameLevelsBaseScriptable(std::move(levels)) {}
    MiniGameType GameType() const override { return MiniGameType::ClosetSort; }
};

// Used both as the id of the config asset and in the level's reference to it; the two must stay
// equal for the lookup to work.
constexpr const char* Script = "eeeeeeee000000000000000000000001";

class LevelCatalogueTest : public test::ConfigServiceFixture {
protected:
    LevelCatalogueTest() {
        // Registers the type only if the service does not know it yet, and does so before the
        // asset of that type is added and the services boot.
        if (!configService->Types().Find(typeid(TutorialFlowConfig))) configService->Types().Register<TutorialFlowConfig>();
        AddConfig("Script", Script, "TutorialFlowConfig",
                  {{"Steps", {{{"bubbleText", "one"}}, {{"bubbleText", "two"}, {"isBlocking", true}}}}});
        Boot();
    }
};

TEST_F(LevelCatalogueTest, FindsLevelsByIdAndIndexAndAppliesAReferencedScript) {
    ASSERT_TRUE(Preload());
    const Catalogue catalogue({std::make_shared<LevelAsset>("L1", "first"), std::make_shared<LevelAsset>("L2", "second"),
                               std::make_shared<LevelAsset>("L1", "shadowed"),
                               std::make_shared<LevelAsset>("L3", "scripted", TutorialFlowConfigReference(Script))});
    // The second asset with id L1 still counts and keeps its index, although a lookup by id stops
    // at the first.
    EXPECT_EQ(catalogue.LevelsCount(), 4);

    std::shared_ptr<IMiniGameLevelData> level;
    ASSERT_TRUE(catalogue.TryGetLevel("L1", level));
    EXPECT_EQ(level->LevelName(), "first") << "the first asset with the id counts";
    EXPECT_EQ(level->TutorialSteps()->size(), 1u) << "without a script the record keeps its own steps";
    // The variable still holds level L1 from the call before, so the null check after this proves
    // that a failed lookup clears the output.
    EXPECT_FALSE(catalogue.TryGetLevel("l1", level)) << "ids match exactly";
    EXPECT_EQ(level, nullptr);

    ASSERT_TRUE(catalogue.TryGetLevel("L3", level));
    ASSERT_TRUE(level->HasTutorial());
    ASSERT_EQ(level->TutorialSteps()->size(), 2u);
    EXPECT_EQ(level->TutorialSteps()->at(1).bubbleText, "two");
    EXPECT_EQ(catalogue.TryGetLevelScriptable("L3")->PhysicalLevelId(), "file-scripted");

    struct Case {
        int index;
        bool found;
        const char* id;
    };
    // With four levels the valid indexes are 0 to 3; -1 and 4 lie just outside on either side.
    const Case cases[] = {{-1, false, ""}, {0, true, "L1"}, {3, true, "L3"}, {4, false, ""}};
    for (const auto& c : cases) {
        // Starts with a filler text, so a failed lookup has to empty the id and cannot pass by
        // leaving it untouched.
        std::string id = "stale";
        EXPECT_EQ(catalogue.TryGetLevelByIndex(c.index, id), c.found) << c.index;
        EXPECT_EQ(id, c.id) << c.index;
    }
}

}  // namespace parlor::levelanalyticstest
