/*
 * Follows marketing data from its raw form to the analytics events that report it: deferred deep
 * links, install referrers and attribution results. The text is parsed into a query, a variant id
 * is picked from it, and a custom event and a typed record go out under one shared id. Marks kept
 * in storage hold each source to one report per installation, so tests that send from a source
 * again must first delete its mark. Several tests also pin down how overlong or malformed text is
 * treated.
 */
#include "Services/GlimmerandContextService/GlimmerandContextService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/StorageService/PrefsStorageService.h"
#include "Utilities/Utf8Text.h"
#include "engine/core/Console.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::glimmerandcontexttest {

using Query = GlimmerandContextService::Query;

// Storage is registered first and the context service last, then Boot activates them. The
// preferences object is shared with the fixture, so the marks live as long as the test and outlast
// a second activation.
class GlimmerandContextTest : public ::parlor::test::GlobalContextTest {
protected:
    GlimmerandContextTest() {
        storage = &AddService<PrefsStorageService>(prefs);
        analytics = &AddService<::parlor::test::RecordingAnalyticsService>();
        context = &AddService<GlimmerandContextService>();
        Boot();
    }

    // Lets a source report again, as on a fresh install.
    void ForgetSent(const std::vector<std::string>& sources, bool attribution = false) {
        // The mark's key is the common prefix followed by the source name, so sources are
        // forgotten one by one. Attribution has a separate mark, which also guards the referrer
        // fallback; tests that repeat attribution must clear both.
        for (const auto& source : sources) storage->DeleteKey(GlimmerandContextService::KeyDdlSentPrefix + source);
        if (attribution) storage->DeleteKey(GlimmerandContextService::KeyAttributionEventSent);
        analytics->Clear();
    }
    // Returns a reference to a member that the next call overwrites, so callers copy the fields
    // they want to keep. When nothing was sent it records a failure and returns an empty event,
    // because a fatal assertion cannot be used in a function that returns a value.
    const ::parlor::test::RecordingAnalyticsService::CustomEvent& OnlyVariant() {
        const auto sent = analytics->Custom(GlimmerandContextService::EventStoreVariantDetected);
        EXPECT_EQ(sent.size(), 1u);
        _last = sent.empty() ? ::parlor::test::RecordingAnalyticsService::CustomEvent{} : sent.front();
        return _last;
    }

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    PrefsStorageService* storage = nullptr;
    ::parlor::test::RecordingAnalyticsService* analytics = nullptr;
    GlimmerandContextService* context = nullptr;

private:
    ::parlor::test::RecordingAnalyticsService::CustomEvent _last;
};

TEST_F(GlimmerandContextTest, ParsingReadsTheQueryOfAnAbsoluteUriOnlyAndDecodesPercentEscapesAlone) {
    // The padding alone is as long as the limit, so with the address in front the link is certain
    // to exceed it.
    const std::string longLink = "https://s.example/?store_variant_id=" + std::string(GlimmerandContextService::MaxParsedLength, 'a');
    struct Case {
        std::optional<std::string> url;
        Query expected;
        bool logsError;
    };
    // In "a=1&&b&a=2" the later "a" wins, the gap between the two ampersands becomes an empty key,
    // and "b" without an equals sign gets an empty value. "k=v=w" splits at its first equals sign,
    // and the fragment is cut off before the split, so "x" never appears. A plus sign stays a
    // plus. Text with no scheme, a relative path or a scheme that starts with a digit is refused
    // with one logged error, while a missing link is quietly empty.
    const std::vector<Case> cases{
        {std::nullopt, {}, false},
        {"", {}, false},
        {"https://s.example/path", {}, false},
        {"https://s.example/?a=1&&b&a=2", {{"a", "2"}, {"", ""}, {"b", ""}}, false},
        {"https://s.example/?k=v=w#frag&x=1", {{"k", "v=w"}}, false},
        {"myapp://open?v=x%20y&w=x+y&e=%E2%82%AC", {{"v", "x y"}, {"w", "x+y"}, {"e", "\xE2\x82\xAC"}}, false},
        // Escapes that are no pair, or whose bytes make no UTF-8, stay as written.
        {"https://s.example/?a=%4&b=%FF%41&c=%zz", {{"a", "%4"}, {"b", "%FFA"}, {"c", "%zz"}}, false},
        {"store_variant_id=b2", {}, true},
        {"/relative?store_variant_id=b2", {}, true},
        {"1ab://x?store_variant_id=b2", {}, true},
        {longLink, {}, true},
    };
    for (const auto& c : cases) {
        console.Clear();
        EXPECT_EQ(GlimmerandContextService::ParseDeepLinkUrl(c.url), c.expected) << c.url.value_or("(null)");
        EXPECT_EQ(console.Count(engine::LogType::Error), c.logsError ? 1u : 0u) << c.url.value_or("(null)");
    }
    // Cleared so that the single line expected next can come from this one call.
    console.Clear();
    GlimmerandContextService::ParseDeepLinkUrl("/private/path?idfa=secret");
    ASSERT_EQ(console.Lines().size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a prefix test; the
    // wording of the reason after it is left open.
    EXPECT_EQ(console.Lines()[0].text.rfind("[Glimmerand] Failed to parse DDL URL '/private/path': ", 0), 0u)
        << "the query stays out of the log: " << console.Lines()[0].text;

    // Unlike the link parser, this one asks for no valid absolute address: it takes what follows a
    // question mark, whether that mark opens the text or comes after an address.
    EXPECT_EQ(GlimmerandContextService::ParseQueryString("?store_variant_id=b2&x"), (Query{{"store_variant_id", "b2"}, {"x", ""}}));
    EXPECT_EQ(GlimmerandContextService::ParseQueryString("app://h?store_variant_id=c3"), (Query{{"store_variant_id", "c3"}}));
    EXPECT_TRUE(GlimmerandContextService::ParseQueryString(std::nullopt).empty());
}

// The query's names and the event's differ in places: creative_id comes out as creative_name, and
// the custom event's store_variant_source is detection_source in the typed record. Both have to
// match, since the two events are joined later by their shared id.
TEST_F(GlimmerandContextTest, ADeepLinkReportsItsVariantOncePerSourceWithTheTypedTwinUnderOneEventId) {
    context->HandleDeferredDeepLink("https://s.example/?store_variant_id=b2&entry_game=tile&creative_id=77",
                                    GlimmerandContextService::SourceAdjustDdl, "");
    const auto fields = OnlyVariant().fields;
    EXPECT_EQ(fields["store_variant_id"], "b2");
    EXPECT_EQ(fields["store_variant_source"], "adjust_ddl");
    EXPECT_EQ(fields["entry_game"], "tile");
    EXPECT_EQ(fields["creative_name"], "77");
    EXPECT_EQ(fields["is_first_launch"], true);
    EXPECT_EQ(fields["platform"], "android");
    EXPECT_EQ(fields["raw_ddl_url"], "https://s.example/?store_variant_id=b2&entry_game=tile&creative_id=77");
    EXPECT_EQ(fields["game_state"], "Boot");
    // The time itself varies, so just the length is compared: 33 characters, with seven decimals
    // and a written-out offset.
    EXPECT_EQ(fields["client_ts"].get<std::string>().size(), std::string("2024-03-01T12:00:00.0000000+00:00").size());
    const auto typed = analytics->Typed("StoreVariantDetected");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].record["store_variant_id"], "b2");
    EXPECT_EQ(typed[0].record["detection_source"], "adjust_ddl");
    ASSERT_TRUE(typed[0].eventId);
    EXPECT_EQ(typed[0].eventId->ToString('D'), fields["event_id"].get<std::string>());
    // The key is spelled out here instead of built from the constants, so a change to the prefix
    // or the source name fails the test. Such a change would make existing installations report
    // again.
    EXPECT_TRUE(storage->Get(std::string("ua_ddl_sent_adjust_ddl"), false));

    analytics->Clear();
    // The second link carries another variant, "zz", and is still dropped: the mark belongs to the
    // source and not to the variant it brought.
    context->HandleDeferredDeepLink("https://s.example/?store_variant_id=zz", GlimmerandContextService::SourceAdjustDdl, "");
    EXPECT_TRUE(analytics->custom.empty());
    EXPECT_TRUE(analytics->typed.empty());
}

// A missing, unparsable or overlong link gives "unknown", though the report still goes out. A link
// that names the variant key with nothing after it is different: the value is passed on as found
// and not replaced by "unknown".
TEST_F(GlimmerandContextTest, LinksThatGiveNoVariantReportUnknownAndRawTextsAreCut) {
    struct Case {
        std::optional<std::string> url;
        std::string source;
        std::string variant;
    };
    const std::string overLong = "https://s.example/?store_variant_id=b2&pad=" + std::string(GlimmerandContextService::MaxParsedLength, 'p');
    const std::vector<Case> cases{
        {std::nullopt, GlimmerandContextService::SourceFacebookDdl, "unknown"},
        {"not a uri?store_variant_id=b2", GlimmerandContextService::SourceAdjustDdl, "unknown"},
        {overLong, GlimmerandContextService::SourceAdjustDdl, "unknown"},
        {"https://s.example/?store_variant_id=", GlimmerandContextService::SourceAdjustDdl, ""},
    };
    for (const auto& c : cases) {
        // The adjust source appears in several rows, so without this the second of them would be
        // dropped as already reported.
        ForgetSent({c.source});
        context->HandleDeferredDeepLink(c.url, c.source, std::nullopt);
        const auto fields = OnlyVariant().fields;
        EXPECT_EQ(fields["store_variant_id"], c.variant) << c.url.value_or("(null)");
        EXPECT_EQ(fields["store_variant_source"], c.source);
        EXPECT_LE(fields["raw_ddl_url"].get<std::string>().size(), GlimmerandContextService::MaxRawTextLength);
        ASSERT_EQ(analytics->Typed("StoreVariantDetected").size(), 1u) << "an empty id must not lose the typed twin";
    }
    // A raw text of many-byte characters is cut whole, never through a character.
    ForgetSent({GlimmerandContextService::SourceAdjustDdl});
    // The address is 40 bytes and each euro sign adds 3, so the loop stops at 1501 bytes.
    std::string euros = "https://s.example/?store_variant_id=e&t=";
    while (euros.size() < 1500) euros += "\xE2\x82\xAC";
    context->HandleDeferredDeepLink(euros, GlimmerandContextService::SourceAdjustDdl, std::nullopt);
    const std::string raw = OnlyVariant().fields["raw_ddl_url"];
    // Stepping back to a whole three-byte character costs two bytes at most, so the result must
    // lie within two bytes of the limit. A shorter text would mean that more was cut than needed.
    EXPECT_GT(raw.size(), GlimmerandContextService::MaxRawTextLength - 3);
    EXPECT_LE(raw.size(), GlimmerandContextService::MaxRawTextLength);
    EXPECT_TRUE(Utf8Text::IsValid(raw));
}

// A referrer is a bare query with no address around it. "x%20y" becomes "x y", while "x+y" keeps
// its plus, although form encoding would read that as a space. The raw text is reported undecoded
// and under its own field, so it cannot be mistaken for a deep link.
TEST_F(GlimmerandContextTest, TheInstallReferrerDecodesEscapesButNotPlus) {
    for (const auto& [referrer, variant] : std::vector<std::pair<std::string, std::string>>{{"store_variant_id=x%20y", "x y"},
                                                                                             {"store_variant_id=x+y", "x+y"}}) {
        ForgetSent({GlimmerandContextService::SourceInstallReferrer});
        context->HandleInstallReferrer(referrer, "{}");
        const auto fields = OnlyVariant().fields;
        EXPECT_EQ(fields["store_variant_id"], variant);
        EXPECT_EQ(fields["store_variant_source"], "install_referrer");
        EXPECT_EQ(fields["raw_install_referrer"], referrer);
        EXPECT_FALSE(fields.contains("raw_ddl_url"));
    }
}

// The comparison is case-sensitive: "organic" in lower case counts as a paid network's name, while
// a missing or empty network counts as organic. The two events then differ on purpose, as the
// typed record fills in "Organic" where the custom event keeps what the SDK gave.
TEST_F(GlimmerandContextTest, OrganicIsAnEmptyNetworkOrExactlyOrganicAndTheRecordNamesTheOrganicNetwork) {
    struct Case {
        std::optional<std::string> network;
        bool organic;
        std::string recordNetwork;
    };
    const std::vector<Case> cases{
        {"Organic", true, "Organic"}, {"organic", false, "organic"}, {"", true, "Organic"}, {std::nullopt, true, "Organic"}};
    for (const auto& c : cases) {
        // Both marks are cleared for each row: the attribution mark would block the whole call,
        // and the fallback's mark would block the variant report that goes with it.
        ForgetSent({GlimmerandContextService::SourceReferrerFallback}, true);
        AttributionData attribution;
        attribution.Network = c.network;
        context->HandleAttributionChanged(attribution);
        const auto sent = analytics->Custom(GlimmerandContextService::EventAttributionReceived);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].fields["is_organic"], c.organic) << c.network.value_or("(null)");
        EXPECT_EQ(sent[0].fields["network"], c.network.value_or("")) << "the free-form event keeps the SDK's text";
        const auto typed = analytics->Typed("AttributionReceived");
        ASSERT_EQ(typed.size(), 1u) << "the record passes its own check";
        EXPECT_EQ(typed[0].record["network"], c.recordNetwork);
        EXPECT_EQ(typed[0].record["is_organic"], c.organic);
        EXPECT_EQ(typed[0].eventId->ToString('D'), sent[0].fields["event_id"].get<std::string>());
    }
}

// One attribution call sends two reports, the attribution itself and a fallback variant report
// built from the same referrer data. The rows fix which text supplies the id.
TEST_F(GlimmerandContextTest, TheReferrerVariantComesFromTheSocialReferrerThenTheClickLabelAndTheFallbackCarriesIt) {
    struct Case {
        std::optional<std::string> fbReferrer;
        std::optional<std::string> clickLabel;
        std::string id;
        std::string source;
    };
    // The social referrer is asked first and wins with "f9" over the label "promo". With just
    // "utm_source=fb" it holds no variant, so the click label is used. A label that contains the
    // variant key is parsed, giving "c3"; any other label is taken whole as the id.
    const std::vector<Case> cases{
        {std::nullopt, "promo", "promo", "click_label"},
        {std::nullopt, "store_variant_id=c3&x=1", "c3", "click_label"},
        {"utm_source=fb&store_variant_id=f9", "promo", "f9", "fb_install_referrer"},
        {"utm_source=fb", "promo", "promo", "click_label"},
        {std::nullopt, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        ForgetSent({GlimmerandContextService::SourceReferrerFallback}, true);
        AttributionData attribution;
        attribution.Network = "Unattributed";
        attribution.ClickLabel = c.clickLabel;
        attribution.FbInstallReferrer = c.fbReferrer;
        context->HandleAttributionChanged(attribution);
        const auto sent = analytics->Custom(GlimmerandContextService::EventAttributionReceived);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].fields["referrer_store_variant_id"], c.id);
        EXPECT_EQ(sent[0].fields["referrer_store_variant_source"], c.source);
        const auto fields = OnlyVariant().fields;
        // When no id was found, the attribution event leaves its two referrer fields empty, but
        // the variant report writes "unknown" for both the id and the source.
        EXPECT_EQ(fields["store_variant_id"], c.id.empty() ? "unknown" : c.id);
        EXPECT_EQ(fields["store_variant_source"], c.source.empty() ? "unknown" : c.source);
        EXPECT_FALSE(fields.contains("entry_game"));
        const auto typed = analytics->Typed("StoreVariantDetected");
        ASSERT_EQ(typed.size(), 1u);
        EXPECT_EQ(typed[0].record["detection_source"], fields["store_variant_source"]);
        EXPECT_NE(typed[0].eventId->ToString('D'), sent[0].fields["event_id"].get<std::string>()) << "the fallback has an id of its own";
    }
}

// The fallback's own mark is deleted before the second call, so the attribution mark is the one
// thing left that can hold the fallback back. It is checked before either report is sent.
TEST_F(GlimmerandContextTest, ASecondAttributionSendsNothingNotEvenTheFallback) {
    AttributionData attribution;
    attribution.ClickLabel = "promo";
    context->HandleAttributionChanged(attribution);
    analytics->Clear();
    storage->DeleteKey("ua_ddl_sent_referrer_fallback");
    context->HandleAttributionChanged(attribution);
    EXPECT_TRUE(analytics->custom.empty());
    EXPECT_TRUE(analytics->typed.empty());
}

// A record with an overlong or badly encoded text would fail its own check and be lost, so the
// texts are shortened and repaired first. The three fields cover a cut near a wide character, a
// plain cut and a bad byte.
TEST_F(GlimmerandContextTest, TextsLongerThanTheRecordAllowsAreCutAtACharacterSoTheRecordIsNotLost) {
    // Each round adds "n" and one emoji, three UTF-16 units. With a limit of 256, as the campaign
    // shows below, 85 rounds fill 255 units and the next "n" takes the last one; the emoji after
    // it needs two more and has to go entirely.
    std::string network;
    while (network.size() < 600) network += "n\xF0\x9F\x98\x80";  // a character of two UTF-16 units
    AttributionData attribution;
    attribution.Network = network;
    attribution.Campaign = std::string(400, 'c');
    // The literal is split because "b" and "a" are hex digits and would otherwise be read as part
    // of the escape.
    attribution.TrackerName = "\xFF" "bad byte";
    context->HandleAttributionChanged(attribution);
    const auto typed = analytics->Typed("AttributionReceived");
    ASSERT_EQ(typed.size(), 1u);
    const std::string written = typed[0].record["network"];
    EXPECT_TRUE(Utf8Text::IsValid(written));
    EXPECT_EQ(written.back(), 'n') << "cut before the character that would not fit whole";
    EXPECT_EQ(typed[0].record["campaign"].get<std::string>().size(), 256u);
    // The byte that is not valid UTF-8 becomes U+FFFD, the three bytes EF BF BD, and the rest of
    // the text is kept.
    EXPECT_EQ(typed[0].record["tracker_name"], "\xEF\xBF\xBD" "bad byte");
}

// Activation stores the completed mark at once, yet this run goes on answering true, so the answer
// is held in memory and not read from the key each time. Activating again over the same store
// finds the mark and answers false, and both the custom and the typed report follow that answer.
TEST_F(GlimmerandContextTest, OnlyTheFirstRunOfAnInstallationIsTheFirstLaunch) {
    EXPECT_TRUE(context->IsFirstLaunch());
    EXPECT_TRUE(storage->HasKey(GlimmerandContextService::KeyFirstLaunchCompleted));
    context->Activate();  // the next run's start over the same store
    EXPECT_FALSE(context->IsFirstLaunch());
    context->HandleDeferredDeepLink(std::nullopt, GlimmerandContextService::SourceFacebookDdl, std::nullopt);
    EXPECT_EQ(OnlyVariant().fields["is_first_launch"], false);
    EXPECT_EQ(analytics->Typed("StoreVariantDetected")[0].record["is_first_launch"], false);
}

}  // namespace parlor::glimmerandcontexttest
