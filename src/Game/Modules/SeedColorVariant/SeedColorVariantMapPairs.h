#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// A colour mapping as analytics reads it: "A>C,B>A,C>B", each colour by its enumeration name.
struct SeedColorVariantMapPairs {
    // sourceValues[i] ">" sourceValues[mapping[i]] for each i in order. A mapping index outside
    // the values is left out rather than read.
    template <class T, class NameOf>
    static std::string Build(std::span<const T> sourceValues, std::span<const std::int32_t> mapping, NameOf nameOf) {
        std::string text;
        for (std::size_t i = 0; i < sourceValues.size() && i < mapping.size(); ++i) {
            if (mapping[i] < 0 || static_cast<std::size_t>(mapping[i]) >= sourceValues.size()) continue;
            Append(text, nameOf(sourceValues[i]), nameOf(sourceValues[static_cast<std::size_t>(mapping[i])]));
        }
        return text;
    }
    // The pairs of a key-to-value map, keys by ascending numeric value.
    template <class T, class NameOf>
    static std::string Build(const std::map<T, T>& map, NameOf nameOf) {
        std::string text;
        for (const auto& [from, to] : map) Append(text, nameOf(from), nameOf(to));
        return text;
    }

private:
    static void Append(std::string& text, std::string_view from, std::string_view to) {
        if (!text.empty()) text += ',';
        text.append(from);
        text += '>';
        text.append(to);
    }
};

}  // namespace parlor
