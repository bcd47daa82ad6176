#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/LiquidSort/Models/BottleModel.h"

namespace parlor::liquidsort::test {

// Bottles as text, bottom slot first: a lower-case letter is a visible unit of that colour, an
// upper-case one a hidden unit of it, '.' an empty slot. "x:" in front veils the bottle with
// colour x, "F:" freezes it; a trailing '!' marks it completed.
inline BottleItemConfigReference Color(char letter) {
    return BottleItemConfigReference(SerializableGuid(fmt::format("{:032x}", letter - 'a' + 1)));
}

inline char Letter(const BottleItemConfigReference& color) {
    for (char c = 'a'; c <= 'z'; ++c)
        if (Color(c).SameColor(color)) return c;
    return '?';
}

inline std::shared_ptr<BottleModel> Bottle(std::string text) {
    auto bottle = std::make_shared<BottleModel>();
    while (text.size() > 1 && text[1] == ':') {
        if (text[0] == 'F')
            bottle->IsFrozen = true;
        else
            bottle->CoverModel = BottleCoverModel(Color(text[0]));
        text = text.substr(2);
    }
    if (!text.empty() && text.back() == '!') {
        bottle->IsCompleted = true;
        text.pop_back();
    }
    for (char c : text) {
        if (c == '.')
            bottle->Items.emplace_back();
        else
            bottle->Items.emplace_back(Color(static_cast<char>(std::tolower(c))), std::isupper(c) != 0);
    }
    return bottle;
}

inline std::vector<std::shared_ptr<BottleModel>> Bottles(const std::vector<std::string>& texts) {
    std::vector<std::shared_ptr<BottleModel>> bottles;
    for (const std::string& text : texts) bottles.push_back(Bottle(text));
    return bottles;
}

inline std::string Text(const BottleModel& bottle) {
    std::string text;
    if (bottle.CoverModel) text += std::string(1, Letter(bottle.CoverModel->UnlockItemConfig)) + ":";
    if (bottle.IsFrozen) text += "F:";
    for (const BottleItemModel& item : bottle.Items)
        text += item.IsEmpty() ? '.' : (item.IsHidden ? static_cast<char>(std::toupper(Letter(item.Config))) : Letter(item.Config));
    if (bottle.IsCompleted) text += '!';
    return text;
}

inline std::vector<std::string> Texts(const std::vector<std::shared_ptr<BottleModel>>& bottles) {
    std::vector<std::string> texts;
    for (const auto& bottle : bottles) texts.push_back(Text(*bottle));
    return texts;
}

}  // namespace parlor::liquidsort::test
