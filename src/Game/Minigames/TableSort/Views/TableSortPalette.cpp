/*
 * Gives the drawn colour for a muffin colour, and derives its glow from that same colour.
 */
#include "Game/Minigames/TableSort/Views/TableSortPalette.h"

namespace parlor::tablesort {

engine::Color TableSortPalette::Top(ItemColor color) {
    switch (color) {
        case ItemColor::Orange: return {0.97f, 0.58f, 0.2f, 1};
        case ItemColor::Brown: return {0.5f, 0.3f, 0.18f, 1};
        case ItemColor::Green: return {0.4f, 0.78f, 0.32f, 1};
        case ItemColor::Blue: return {0.3f, 0.55f, 0.95f, 1};
        case ItemColor::Purple: return {0.62f, 0.38f, 0.85f, 1};
        case ItemColor::Red: return {0.9f, 0.22f, 0.25f, 1};
        case ItemColor::Missing: return {0.75f, 0.75f, 0.78f, 1};
        case ItemColor::Yellow: return {0.98f, 0.85f, 0.25f, 1};
    }
    // Magenta marks a value that matches none of the cases.
    return {1, 0, 1, 1};
}

engine::Color TableSortPalette::Glow(ItemColor color) {
    const engine::Color top = Top(color);
    // Halfway to white: a red channel of 0.9 becomes 0.95 and one of 0.3 becomes 0.65, so no
    // channel drops below 0.5.
    return {0.5f + top.r / 2, 0.5f + top.g / 2, 0.5f + top.b / 2, 1};
}

}  // namespace parlor::tablesort
