#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/RodData.h"
#include "Game/Minigames/ColumnSort/RodDataModel.h"

namespace parlor::test {

// Column-sort rods written as text, bottom slot first, one character a slot: '.' is empty, a
// lower-case letter a visible piece, an upper-case letter a hidden one, '?' a random visible
// piece and '*' a random hidden one. A prefix gives the kind: "F:" frozen, "Cr:" covered with
// red ("C?:" a random veil). Letters: r Red, w White, y Yellow, b Blue, g Green, o Orange,
// p Purple, n Brown, k Pink, d Bordoaux, m Maroon, l LightBlue, c Cyan, t Teal, e Emerald,
// x Crimson.
struct RodNotation {
    static constexpr std::string_view Letters = "bngokprwyldcmtex";  // by colour value, 0 up

    static columnsort::RodItemColor Color(char letter) {
        if (letter == '?' || letter == '*') return columnsort::RodItemColor::Random;
        const auto at = Letters.find(static_cast<char>(letter | 0x20));
        if (at == std::string_view::npos) throw std::invalid_argument(std::string("no colour letter '") + letter + "'");
        return static_cast<columnsort::RodItemColor>(at);
    }

    static char Letter(columnsort::RodItemColor color, bool hidden) {
        if (color == columnsort::RodItemColor::Random) return hidden ? '*' : '?';
        const auto value = static_cast<std::size_t>(color);
        if (value >= Letters.size()) return '#';
        const char letter = Letters[value];
        return hidden ? static_cast<char>(letter & ~0x20) : letter;
    }

    static columnsort::RodData Rod(std::string_view text) {
        using namespace columnsort;
        RodData rod;
        if (text.size() >= 2 && text[1] == ':' && text[0] == 'F') {
            rod.Type = RodType::Frozen;
            text.remove_prefix(2);
        } else if (text.size() >= 3 && text[0] == 'C' && text[2] == ':') {
            rod.Type = RodType::Covered;
            rod.SetCoverData({RodItem::Donut, Color(text[1])});
            text.remove_prefix(3);
        }
        for (const char c : text) {
            if (c == '.') {
                rod.Items.push_back({});
                continue;
            }
            const bool hidden = c == '*' || (c >= 'A' && c <= 'Z');
            rod.Items.push_back({hidden ? RodElementType::HiddenItem : RodElementType::Item, {RodItem::Donut, Color(c)}});
        }
        return rod;
    }

    static std::vector<columnsort::RodData> Rods(std::initializer_list<std::string_view> texts) {
        std::vector<columnsort::RodData> rods;
        for (const auto text : texts) rods.push_back(Rod(text));
        return rods;
    }

    static std::string Describe(const columnsort::RodDataModel& rod) {
        using namespace columnsort;
        std::string text;
        if (rod.Type() == RodType::Frozen) text = "F:";
        if (rod.Type() == RodType::Covered) text = std::string("C") + Letter(rod.CoverData().Color, false) + ":";
        for (const RodElement& piece : rod.Items())
            text += Letter(piece.ItemData.Color, piece.ElementType == RodElementType::HiddenItem);
        text.append(static_cast<std::size_t>(rod.Capacity() - rod.Count()), '.');
        return text;
    }

    // The rods joined by " | ".
    static std::string Describe(const columnsort::ColumnSortLevelModel& model) {
        std::string text;
        for (const auto& rod : model.Rods()) text += (text.empty() ? "" : " | ") + Describe(rod);
        return text;
    }
};

}  // namespace parlor::test
