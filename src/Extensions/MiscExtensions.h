#pragma once

#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace parlor {

// Small list and text helpers of the game's own code.
class MiscExtensions {
public:
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    template <class T, class E>
    static void AddToFront(std::vector<T>& list, E&& entry) {
        list.insert(list.begin(), std::forward<E>(entry));
    }

    // The removed element; a default value for an empty list.
    template <class T>
    static T PopFirst(std::vector<T>& list) {
        if (list.empty()) return T{};
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
    template <class T>
    static T PopLast(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // The element at the index the caller's generator draws next in [0, count): `random(count)`
    // for a function, or a standard generator through a uniform distribution. An empty list gives
    // a default value without drawing.
    template <class T, class Random>
    static T PickOne(const std::vector<T>& list, Random&& random) {
        if (list.empty()) return T{};
        const int count = static_cast<int>(list.size());
        int index = 0;
        if constexpr (std::is_invocable_r_v<int, Random&, int>) {
            index = random(count);
        } else {
            index = std::uniform_int_distribution<int>(0, count - 1)(random);
        }
        return list.at(static_cast<std::size_t>(index));
    }

    static bool IsNullOrEmpty(const char* s) { return !s || *s == '\0'; }
    static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

    // Puts the text on the system clipboard.
    static void CopyToClipboard(std::string_view s);
};

}  // namespace parlor
