/*
 * Turns a level number or a minigame type into an event token. Each table is built on its first
 * call and shared by reference afterwards; a key may have no entry, so look it up with find.
 */
#include "Services/AnalyticsService/Wrappers/AdjustEventTokens.h"

namespace parlor {

const std::map<std::int32_t, const char*>& AdjustEventTokens::LevelMilestoneTokens() {
    static const std::map<std::int32_t, const char*> tokens{
        {5, "qa7tn3"}, {10, "hb5rdz"}, {25, "pc8wmo"}, {50, "zt3kbe"}, {100, "dn6fuq"}};
    return tokens;
}

const std::map<MiniGameType, const char*>& AdjustEventTokens::PerMinigameUnlockTokens() {
    static const std::map<MiniGameType, const char*> tokens{
        {MiniGameType::ArrowsAway, "ex4hrc"}, {MiniGameType::CaptureCat, "bj9pnd"}, {MiniGameType::ClosetSort, "ro2vmx"},
        {MiniGameType::ColumnSort, "fy7kcs"}, {MiniGameType::LiquidSort, "gt3wqb"}, {MiniGameType::TableSort, "xh2zde"},
        {MiniGameType::TileSort, "ml5jto"}};
    return tokens;
}

}  // namespace parlor
