/*
 * Checks the build record: its defaults, the one shared instance, and the version text put
 * together from its fields. The second group covers the command-line lookup, which works on a
 * process-wide argument list that a test sets before it reads and empties when it is done.
 */
#include "DevOps/BuildProperties.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "DevOps/ArgumentHelper.h"

namespace parlor::buildpropertiestest {

TEST(BuildPropertiesTest, AFreshInstanceHasTheDefaults) {
    const BuildProperties properties;
    EXPECT_EQ(properties.BuildNumber, 0);
    EXPECT_EQ(properties.BuildTrack, BuildTrack::Dev);
    EXPECT_EQ(properties.EngineProjectId, "");
    EXPECT_EQ(properties.Satori.Scheme, "https");
    EXPECT_EQ(properties.Satori.Port, 443);
    EXPECT_STREQ(BuildProperties::DefaultBuildPropertiesName, "BuildProperties");
}

TEST(BuildPropertiesTest, TheDefaultInstanceCarriesTheBuildsVersionAndCommit) {
    const BuildProperties& properties = BuildProperties::Default();
    EXPECT_EQ(&properties, &BuildProperties::Default()) << "kept for the run";
    EXPECT_TRUE(std::regex_match(properties.CommitHash, std::regex("[0-9a-f]{7,40}|unknown"))) << properties.CommitHash;
    EXPECT_FALSE(BuildProperties::ApplicationVersion().empty());
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test.
    EXPECT_EQ(properties.GetFullVersionName().rfind(BuildProperties::ApplicationVersion() + " (", 0), 0u);
}

TEST(BuildPropertiesTest, TheFullVersionNameJoinsVersionBuildCommitAndName) {
    BuildProperties properties;
    properties.BuildNumber = 512;
    properties.CommitHash = "abc1234";
    properties.VersionName = "rc";
    const std::string version = BuildProperties::ApplicationVersion();
    EXPECT_EQ(properties.GetFullVersionName(), version + " (512) [abc1234] rc");
    // Empty fields are not dropped: the brackets stay, and so does the space before the missing
    // name.
    EXPECT_EQ(BuildProperties{}.GetFullVersionName(), version + " (0) [] ");
}

TEST(ArgumentHelperTest, ReturnsTheValueAfterTheFirstMatchingKey) {
    ArgumentHelper::SetCommandLine({"parlor", "-buildNumber", "512", "-commitHash", "abc", "-buildNumber", "7", "-last"});
    struct Case {
        const char* key;
        const char* value;
    };
    // -buildNumber occurs twice and the first one wins; -last has nothing after it; -BuildNumber
    // differs only in case and is not found.
    const Case cases[] = {{"-buildNumber", "512"}, {"-commitHash", "abc"}, {"-last", ""}, {"-BuildNumber", ""}, {"-missing", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentHelper::GetCLIArgument(c.key), c.value) << c.key;
        // The stale text proves that a failed lookup still overwrites the output.
        std::string value = "stale";
        EXPECT_EQ(ArgumentHelper::TryGetCLIArgument(c.key, value), *c.value != '\0') << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    ArgumentHelper::SetCommandLine({});
}

}  // namespace parlor::buildpropertiestest
