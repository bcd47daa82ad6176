#pragma once

#include <string>

#include <fmt/format.h>

namespace parlor::leveltools {

// A solver's moves (each with From and To) as "from>to" pairs separated by spaces.
template <class Moves>
std::string MovesText(const Moves& moves) {
    std::string text;
    for (const auto& move : moves) text += fmt::format("{}{}>{}", text.empty() ? "" : " ", move.From, move.To);
    return text;
}

}  // namespace parlor::leveltools
