/*
 * Checks a colour of four byte channels: conversion from and to float colours, packing into 32
 * bits, JSON, and equality with hashing.
 */
#include "Vantor/VTColor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace parlor {
namespace {

TEST(VTColor, FromFloatColourClampsAndRoundsHalfToEven) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // Ties go to the even neighbour: 0.5 * 255 = 127.5 gives 128, and 1.5 and 2.5 both give 2.
    // Values outside 0 to 1 are clamped.
    const Case cases[] = {{1.2f, 255}, {-0.1f, 0}, {0.5f, 128}, {1.0f, 255}, {0.0f, 0},
                          {1.5f / 255.0f, 2}, {2.5f / 255.0f, 2}, {0.2f, 51}};
    for (const Case& c : cases) EXPECT_EQ(VTColor::FromColor({c.in, 0, 0, 0}).r, c.out) << c.in;

    VTColor color = VTColor::FromColor({1.2f, -0.1f, 0.5f, 1.0f});
    EXPECT_EQ(color, (VTColor{255, 0, 128, 255}));
    engine::Color back = color.ToColor();
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.g, 0.0f);
    // The round trip is not exact: 0.5 was stored as 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(back.b, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(back.a, 1.0f);
}

TEST(VTColor, PacksRedLowestAndAlphaHighest) {
    EXPECT_EQ((VTColor{1, 0, 0, 0}).Packed(), 1u);
    EXPECT_EQ((VTColor{0, 1, 0, 0}).Packed(), 1u << 8);
    EXPECT_EQ((VTColor{0, 0, 1, 0}).Packed(), 1u << 16);
    EXPECT_EQ((VTColor{0, 0, 0, 1}).Packed(), 1u << 24);
    EXPECT_EQ(VTColor::FromPacked(0x80402010u), (VTColor{0x10, 0x20, 0x40, 0x80}));
}

TEST(VTColor, JsonHoldsTheFourChannels) {
    VTColor color{12, 34, 56, 255};
    nlohmann::json json = color;
    EXPECT_EQ(json, (nlohmann::json{{"r", 12}, {"g", 34}, {"b", 56}, {"a", 255}}));
    EXPECT_EQ(json.get<VTColor>(), color);
    // Channels absent from the JSON read as 0, alpha included.
    EXPECT_EQ((nlohmann::json{{"r", 7}}).get<VTColor>(), (VTColor{7, 0, 0, 0}));
}

TEST(VTColor, EqualityAndHashCoverEveryChannel) {
    // Only the exact duplicate collapses, leaving three; {4, 3, 2, 1} stays separate because
    // channel order matters.
    std::unordered_set<VTColor> set{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 5}, {4, 3, 2, 1}};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_NE((VTColor{1, 2, 3, 4}), (VTColor{1, 2, 4, 4}));
}

}  // namespace
}  // namespace parlor
