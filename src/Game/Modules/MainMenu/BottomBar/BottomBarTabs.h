#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// The main menu's bottom-bar tabs.
enum class BottomBarTabs : std::int32_t { Main = 0, Shop = 1, DailyGoals = 2, StarGallery = 3, ComingSoon = 4 };
// "Main", "Shop", ...; empty outside the enumeration.
std::string BottomBarTabName(BottomBarTabs tab);

}  // namespace parlor
