/*
 * Fills two rate-us records field by field and checks their exact JSON, where zero stars are still
 * written as 0, then the record's name and the flattened form, where a boolean becomes the text
 * "true".
 */
#include <gtest/gtest.h>

#include "Schemas/GeneratedCode/RateUsPopupShown.h"
#include "Schemas/GeneratedCode/RateUsRated.h"

namespace parlor {
namespace {

TEST(RateUsRecordsTest, TheRecordsWriteTheirKeysInOrderWithTheirSchemaVersion) {
    RateUsRated closed;
    closed.StarsSelected = 0;
    closed.IsClosedWithCloseButton = true;
    EXPECT_EQ(closed.ToJson(), R"({"is_closed_with_close_button":true,"schema_version":1,"stars_selected":0})");
    EXPECT_EQ(closed.GetName(), "RateUsRated");

    RateUsPopupShown first;
    first.IsFirstShow = true;
    EXPECT_EQ(first.ToJson(), R"({"is_first_show":true,"schema_version":1})");
    EXPECT_EQ(first.GetStringDictionary().at("is_first_show"), "true");
}

}  // namespace
}  // namespace parlor
