/*
 * Checks how RemoteConfigService turns flags into changes of loaded configs, how it reports what
 * it cannot apply, and how the flag list is written and read as JSON. The fixture loads two
 * configs and keeps pointers to them; a test passes flags to the service and then reads the
 * patched members through those pointers. Problems show up as crash reports whose titles tell the
 * kinds apart. A service accepts one set of flags, so tests that need several passes create a
 * service for each.
 */
#include "Services/RemoteConfigService/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ConfigServiceFixture.h"

namespace parlor::remoteconfigtest {

using test::TestLivesConfig;
using test::TestShopConfig;

constexpr const char* Lives = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
// The same GUID as Lives in braces, with hyphens and capitals; a flag may use either spelling to
// reach the config.
constexpr const char* LivesHyphenated = "{AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAA1}";
constexpr const char* Shop = "cccccccccccccccccccccccccccccc03";
// Well formed as a GUID, but no config is added under it, so it passes parsing and fails the
// lookup.
constexpr const char* Unknown = "99999999999999999999999999999999";

class RemoteConfigServiceTest : public test::ConfigServiceFixture {
protected:
    // The order matters: the service is added before Boot, the configs before Preload, and the
    // pointers are fetched only once the configs are loaded. Preload is checked with EXPECT
    // because a fatal assertion returns from its function, which a constructor does not allow.
    RemoteConfigServiceTest() {
        remote = &AddService<RemoteConfigService>();
        Boot();
        AddConfig("Lives", Lives, "TestLivesConfig", {{"MaxLives", 5}, {"Tags", {"a", "b"}}});
        AddConfig("Shop", Shop, "TestShopConfig", {{"Items", nlohmann::json::array()}});
        EXPECT_TRUE(Preload());
        lives = configService->GetConfig<TestLivesConfig>(Guid::Parse(Lives));
        shop = configService->GetConfig<TestShopConfig>(Guid::Parse(Shop));
    }

    // The default label is what makes the service treat a flag as an override; a test passes other
    // labels to have the flag ignored.
    static RemoteConfigFlag Flag(std::string name, std::string value, std::vector<std::string> labels = {"ConfigOverride"}) {
        return {std::move(name), std::move(value), std::move(labels)};
    }
    void Apply(std::vector<RemoteConfigFlag> flags) { remote->ApplyRemoteConfigs(RemoteConfigsData{std::move(flags)}); }

    RemoteConfigService* remote = nullptr;
    // Points at the loaded config itself. Overrides change that object in place, so the tests see
    // the result without fetching it again.
    TestLivesConfig* lives = nullptr;
    TestShopConfig* shop = nullptr;
};

TEST_F(RemoteConfigServiceTest, PatchesTheNamedConfigsFlagByFlagAndElementByElement) {
    // MaxLives goes from 5 to 8 and then 9. Tags start as a, b; the add makes a, b, c, and the
    // later flag removes index 0, leaving b, c. The flag labelled "configoverride" would have set
    // MaxLives to 1.
    Apply({
        Flag("lives", std::string(R"([{"$id": ")") + LivesHyphenated + R"(", "MaxLives": 8, "Enabled": true},
                                       {"$id": ")" + Lives + R"(", "MaxLives": 9, "Tags": [{"$action": "add", "value": "c"}]}])"),
        Flag("not an override", std::string(R"([{"$id": ")") + Lives + R"(", "MaxLives": 1}])", {"configoverride"}),
        Flag("shop", std::string(R"([{"$id": ")") + Shop + R"(", "Items": [{"$action": "add", "value": {"Name": "Gem", "Price": 4}}]}])"),
        Flag("lives again", std::string(R"([{"$id": ")") + Lives + R"(", "Tags": [{"$action": "remove", "$index": 0}]}])"),
    });

    EXPECT_EQ(lives->MaxLives, 9) << "the later element wins; the wrongly cased label is not applied";
    // Set by the first element and kept, since the second element for the same config does not
    // name it.
    EXPECT_TRUE(lives->Enabled);
    EXPECT_EQ(lives->Tags, (std::vector<std::string>{"b", "c"})) << "deltas apply one after the other";
    ASSERT_EQ(shop->Items.size(), 1u);
    EXPECT_EQ(shop->Items[0].Price, 4);
    EXPECT_TRUE(remote->HaveRemoteConfigsBeenApplied());
    EXPECT_TRUE(crashlytics->Reports().empty());
    EXPECT_EQ(crashlytics->Breadcrumbs().back(), "Applying config overrides");
}

TEST_F(RemoteConfigServiceTest, ABadElementIsReportedAndSkippedAndTheRestStillApply) {
    // Three levels can fail: a flag's text that does not parse, parsed text that is not an array,
    // and single elements of a good array. Each costs only its own level, so "mixed" still sets
    // the Title with its last element and "after" is still applied.
    Apply({
        Flag("broken", "{ not json"),
        Flag("object", R"({"$id": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1", "MaxLives": 1})"),
        Flag("mixed", std::string(R"([
            {"MaxLives": 2},
            {"$id": "", "MaxLives": 2},
            {"$id": "not-a-guid", "MaxLives": 2},
            {"$id": ")") + Unknown + R"(", "MaxLives": 2},
            {"$id": ")" + Unknown + R"(", "MaxLives": 2},
            7,
            {"$id": ")" + Lives + R"(", "MaxLives": 3, "Enabled": "yes"},
            {"$id": ")" + Lives + R"(", "Title": "applied"}
        ])"),
        Flag("after", std::string(R"([{"$id": ")") + Lives + R"(", "RegenMinutes": 10}])"),
    });

    // An element is taken whole or not at all: MaxLives 3 was valid, but the text given for the
    // boolean Enabled discards it too.
    EXPECT_EQ(lives->MaxLives, 5) << "the element with a bad member changed nothing";
    EXPECT_FALSE(lives->Enabled);
    EXPECT_EQ(lives->Title, "applied");
    EXPECT_FLOAT_EQ(lives->RegenMinutes, 10.0f) << "flags after a broken one still apply";
    EXPECT_TRUE(remote->HaveRemoteConfigsBeenApplied());

    // A missing "$id" and an empty one are reported alike, once for each element.
    EXPECT_EQ(Reports("InvalidSatoriConfigId"), (std::vector<std::string>{"Flag: mixed", "Flag: mixed"}));
    EXPECT_EQ(Reports("InvalidSatoriConfigGuid"), (std::vector<std::string>{"Flag: mixed Id: not-a-guid"}));
    EXPECT_EQ(Reports("InvalidConfigId").size(), 1u) << "an unknown GUID is looked up once";
    // Unlike the lookup, this report comes for each element, so the two elements with the unknown
    // GUID give two.
    EXPECT_EQ(Reports("ClientMissingOverrideId"),
              (std::vector<std::string>(2, std::string("Flag: mixed, Config: ") + Unknown)));

    const auto errors = Reports("ApplyConfigOverridesError");
    // Two come from the flags "broken" and "object", two from "mixed": the bare 7 and the element
    // with the bad Enabled. They follow the order of the flags and elements.
    ASSERT_EQ(errors.size(), 4u);
    // The place after the colon holds the config's id. It is empty here because the text failed to
    // parse before an element was reached; the last error has it filled in.
    EXPECT_EQ(errors[0].rfind("broken: \n--- INNER EXCEPTION ---", 0), 0u) << errors[0];
    EXPECT_NE(errors[1].find("not a JSON array"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("not a JSON object"), std::string::npos) << errors[2];
    EXPECT_EQ(errors[3].rfind(std::string("mixed: ") + Lives + "\n", 0), 0u) << errors[3];
    EXPECT_NE(errors[3].find("Enabled: expected a boolean, got a string"), std::string::npos) << errors[3];
}

TEST_F(RemoteConfigServiceTest, OverridesApplyOncePerRun) {
    // Data without a list does not use up the run's single pass, so the next call is still
    // accepted.
    remote->ApplyRemoteConfigs(RemoteConfigsData{});
    EXPECT_FALSE(remote->HaveRemoteConfigsBeenApplied()) << "no flag list: nothing happens";

    // A list that changes nothing still counts as applied, and from here on the service refuses
    // further sets.
    Apply({Flag("empty", "[]")});
    EXPECT_TRUE(remote->HaveRemoteConfigsBeenApplied());
    Apply({Flag("late", std::string(R"([{"$id": ")") + Lives + R"(", "MaxLives": 1}])")});

    EXPECT_EQ(lives->MaxLives, 5);
    EXPECT_EQ(Reports("MultipleRemoteConfigApply"),
              (std::vector<std::string>{"Cannot apply configs since an existing set has already been applied"}));
}

// Each case a fresh run (a new service) over the configs as loaded.
TEST_F(RemoteConfigServiceTest, ThePassAppliesWhatItCanAndReportsEachElementItCannot) {
    // The expected reports are complete: a title that is not listed must not occur in that case.
    struct Case {
        const char* name;
        std::vector<RemoteConfigFlag> flags;
        int maxLives;                                           // afterwards
        std::vector<std::pair<std::string, std::size_t>> reports;  // title, how many
        bool second = false;                                    // a second pass in the same run
    };
    // Would set MaxLives to 7, so 7 afterwards means this element was applied and 5 that it was
    // not.
    const std::string livesElement = std::string(R"({"$id": ")") + Lives + R"(", "MaxLives": 7})";
    const std::string unknown = std::string(R"({"$id": ")") + Unknown + R"(", "MaxLives": 1})";
    // In "one unknown GUID twice" three elements over two flags give a single InvalidConfigId, so
    // the lookup is remembered across flags. The "second pass" case reports the same GUID afresh,
    // so it is remembered by the service and not beyond it.
    const std::vector<Case> cases = {
        {"empty array", {Flag("empty", "[]")}, 5, {}},
        {"no $id", {Flag("f", R"([{"MaxLives": 1}, )" + livesElement + "]")}, 7, {{"InvalidSatoriConfigId", 1}}},
        {"no GUID", {Flag("f", R"([{"$id": "lives", "MaxLives": 1}, )" + livesElement + "]")}, 7, {{"InvalidSatoriConfigGuid", 1}}},
        {"one unknown GUID twice", {Flag("f", "[" + unknown + ", " + unknown + "]"), Flag("g", "[" + unknown + "]")}, 5,
         {{"InvalidConfigId", 1}, {"ClientMissingOverrideId", 3}}},
        {"label in another case", {Flag("f", "[" + livesElement + "]", {"configOverride", "CONFIGOVERRIDE"})}, 5, {}},
        {"second pass", {Flag("f", "[" + unknown + "]")}, 5, {{"InvalidConfigId", 1}, {"ClientMissingOverrideId", 1}, {"MultipleRemoteConfigApply", 1}}, true},
    };
    // A copy of the values as loaded, put back before each case, because a pass changes the shared
    // config object.
    const TestLivesConfig loaded = *lives;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *lives = loaded;
        // Crash reports pile up over the cases; counting from this index leaves out those of
        // earlier ones.
        const std::size_t before = crashlytics->Reports().size();
        // The one-pass rule is kept by the service object, so a new one can apply again over the
        // same context.
        RemoteConfigService run;
        run.Init(Context());
        run.ApplyRemoteConfigs(RemoteConfigsData{c.flags});
        // This flag is valid, so MaxLives staying at 5 shows that the second set was refused as a
        // whole.
        if (c.second) run.ApplyRemoteConfigs(RemoteConfigsData{std::vector<RemoteConfigFlag>{Flag("late", "[" + livesElement + "]")}});
        EXPECT_TRUE(run.HaveRemoteConfigsBeenApplied());
        EXPECT_EQ(lives->MaxLives, c.maxLives);
        const auto all = crashlytics->Reports();
        std::map<std::string, std::size_t> counted;
        for (std::size_t i = before; i < all.size(); ++i) ++counted[all[i].Title];
        // Comparing whole maps also catches unexpected titles; a case with no reports must give an
        // empty map.
        EXPECT_EQ(counted, (std::map<std::string, std::size_t>(c.reports.begin(), c.reports.end())));
    }
}

TEST(RemoteConfigEntriesTest, AFlagWithoutAChangeReasonIsListedAsUnknown) {
    const auto entries = RemoteConfigService::EntriesOf(
        {RemoteConfigFlag("a", "[]", {}, RemoteConfigChangeReason{"live", "LIVE_EVENT", "v2"}), RemoteConfigFlag("b", "[]")});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ChangeReasonType, "LIVE_EVENT");
    EXPECT_EQ(entries[0].ChangeReasonName, "live");
    EXPECT_EQ(entries[0].ChangeReasonVariant, "v2");
    EXPECT_EQ(entries[1].Name, "b");
    EXPECT_EQ(entries[1].ChangeReasonType, "UNKNOWN");
    // Without a change reason only the type gets a placeholder; name and variant stay empty.
    EXPECT_EQ(entries[1].ChangeReasonName, "");
    EXPECT_EQ(entries[1].ChangeReasonVariant, "");
}

TEST(RemoteConfigStoredCopyTest, TheStoredFormReadsBackAndTheOlderFormStillReads) {
    // The first flag gives all the constructor's arguments and the second leaves the optional ones
    // out, so the round trip covers both.
    const RemoteConfigsData data{std::vector<RemoteConfigFlag>{
        RemoteConfigFlag("a", "[1]", {"ConfigOverride", "x"}, RemoteConfigChangeReason{"exp", "EXPERIMENT", "b"}, true),
        RemoteConfigFlag("b", "", {})}};
    EXPECT_EQ(nlohmann::json(data).get<RemoteConfigsData>(), data);
    // A missing list is written as an explicit null, not as an empty object.
    EXPECT_EQ(nlohmann::json(RemoteConfigsData{}), nlohmann::json::parse(R"({"ApiFlagList": null})"));

    // No list and an empty list are different results: null or an absent member gives no value,
    // while "flags": [] gives a list of size 0.
    struct Case {
        const char* text;
        std::optional<std::size_t> flags;  // none: no list; throws when "throws"
        bool throws = false;
    };
    // The first text is the older form with "flags" at the top level. An unknown "$type" is
    // accepted, but a flag without "value", a member of the wrong type or a top-level array
    // throws.
    for (const Case& c : {Case{R"({"flags": [{"name": "a", "value": "[]", "labels": ["ConfigOverride"]}]})", 1},
                          Case{R"({"ApiFlagList": null})", std::nullopt}, Case{R"({})", std::nullopt},
                          Case{R"({"ApiFlagList": {"$type": "x", "flags": []}})", 0},
                          Case{R"({"ApiFlagList": {"flags": [{"name": "a"}]}})", std::nullopt, true},
                          Case{R"({"ApiFlagList": {"flags": [{"name": "a", "value": "", "change_reason": 3}]}})", std::nullopt, true},
                          Case{R"({"ApiFlagList": {"flags": [{"name": "a", "value": "", "labels": "x"}]}})", std::nullopt, true},
                          Case{R"([1])", std::nullopt, true}}) {
        SCOPED_TRACE(c.text);
        const auto json = nlohmann::json::parse(c.text);
        if (c.throws) {
            // Accepts an exception of whichever type; the cases fix only that reading fails.
            EXPECT_ANY_THROW(json.get<RemoteConfigsData>());
            continue;
        }
        const auto read = json.get<RemoteConfigsData>();
        // Fatal on a mismatch, so the size check below does not dereference an absent list.
        ASSERT_EQ(read.ApiFlagList.has_value(), c.flags.has_value());
        if (c.flags) {
            EXPECT_EQ(read.ApiFlagList->size(), *c.flags);
        }
    }
}

}  // namespace parlor::remoteconfigtest
