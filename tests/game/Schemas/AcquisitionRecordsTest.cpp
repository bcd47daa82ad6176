/*
 * Pins the exact JSON text or error message of two analytics records, StoreVariantDetected and
 * ConsentInteracted. One table drives the test: each row builds and writes its record inside a
 * lambda, so a failing check surfaces within WriteOrError and is compared like normal output. Two
 * reads through FromJson follow and cover null input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Schemas/GeneratedCode/ConsentInteracted.h"
#include "Schemas/GeneratedCode/StoreVariantDetected.h"
#include "RecordWrite.h"
#include "Schemas/Runtime/RecordError.h"

namespace parlor {
namespace {

using test::WriteOrError;

TEST(AcquisitionRecordsTest, StoreVariantAndConsentWriteTheirKeysAndChecks) {
    struct Case {
        const char* label;
        std::function<std::string()> write;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"variant from a deep link", [] { return StoreVariantDetected(1200, "variant_b", true, "deep_link").ToJson(); },
         R"({"detection_source":"deep_link","is_first_launch":true,"schema_version":1,"store_variant_id":"variant_b","time_since_boot_ms":1200})"},
        {"variant without time or launch flag",
         [] { return StoreVariantDetected(std::nullopt, "v", std::nullopt, "referrer").ToJson(); },
         R"({"detection_source":"referrer","schema_version":1,"store_variant_id":"v"})"},
        {"variant id too long", [] { return StoreVariantDetected(0, std::string(129, 'x'), true, "s").ToJson(); },
         "Validation failed for field 'store_variant_id': value '" + std::string(129, 'x') +
             "' has length 129 but must be >= 1 and <= 128"},
        {"prompted", [] { return ConsentInteracted("ios", std::nullopt, ConsentInteracted::Action::Prompted).ToJson(); },
         R"({"action":"prompted","platform":"ios","schema_version":1})"},
        {"answered",
         [] {
             // The unset platform leaves its key out of the expected text instead of writing null.
             return ConsentInteracted(std::nullopt, ConsentInteracted::Choice::NotDetermined,
                                      ConsentInteracted::Action::ChoiceMade)
                 .ToJson();
         },
         R"({"action":"choiceMade","choice":"notDetermined","schema_version":1})"},
        {"bad choice",
         [] {
             // The cast makes a value that no enumerator has, so the message has to show the
             // number 4 in place of a name.
             return ConsentInteracted("ios", static_cast<ConsentInteracted::Choice>(4), ConsentInteracted::Action::ChoiceMade)
                 .ToJson();
         },
         "Validation failed for field 'choice': value '4' is not a valid enum (expected one of: allowed, denied, "
         "notDetermined, restricted)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteOrError(c.write), c.expected) << c.label;
    // Null for the optional choice reads as unset, and the absent platform key does not stop the
    // read.
    EXPECT_EQ(ConsentInteracted::FromJson(R"({"action":"prompted","choice":null})").ChoiceValue, std::nullopt);
    // An explicit null platform is refused, unlike the missing key above.
    EXPECT_THROW((void)ConsentInteracted::FromJson(R"({"platform":null})"), schemas::RecordError);
}

}  // namespace
}  // namespace parlor
