#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Utilities/Extensions/CollectionValues.h"

namespace parlor {

// Operations on lists (std::vector) that change them in place. A null list is a null pointer.
class ListExtensions {
public:
    template <class T>
    using CreateFunc = std::type_identity_t<std::function<T()>>;
    template <class T>
    using RemoveAction = std::type_identity_t<std::function<void(std::vector<T>&)>>;
    template <class T>
    using Condition = std::type_identity_t<std::function<bool(const T&)>>;
    template <class T>
    using ToText = std::type_identity_t<std::function<std::string(const T&)>>;

    // Grows with `createNewFunc` (default values without one) or shrinks with `removeItemAction`
    // (the last element without one) until the count is `targetCount`. std::invalid_argument for
    // a negative count; std::logic_error for a removal action that does not shorten the list.
    template <class T>
    static void Resize(std::vector<T>& list, int targetCount, const CreateFunc<T>& createNewFunc = {},
                       const RemoveAction<T>& removeItemAction = {}) {
        if (targetCount < 0) throw std::invalid_argument("ListExtensions.Resize: negative target count");
        const auto target = static_cast<std::size_t>(targetCount);
        while (list.size() != target) {
            if (list.size() < target) {
                list.push_back(createNewFunc ? createNewFunc() : T{});
                continue;
            }
            const std::size_t before = list.size();
            if (removeItemAction) removeItemAction(list);
            else RemoveLast(list);
            if (list.size() >= before) throw std::logic_error("ListExtensions.Resize: the removal action removed nothing");
        }
    }

    // The index of the first element that meets `condition`; -1 when none does or for a null list.
    template <class T>
    static int FindIndex(const std::vector<T>* list, const Condition<T>& condition) {
        if (!list) return -1;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (condition((*list)[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static int FindIndex(const std::vector<T>& list, const Condition<T>& condition) {
        return FindIndex(&list, condition);
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }

    // Both null, or the same count with pairwise equal elements (two nulls are equal; pointers
    // compare what they point at).
    template <class T>
    static bool EqualsContent(const std::vector<T>* list1, const std::vector<T>* list2) {
        if (!list1 || !list2) return !list1 && !list2;
        if (list1->size() != list2->size()) return false;
        for (std::size_t i = 0; i < list1->size(); ++i)
            if (!collectionvalues::ValuesEqual((*list1)[i], (*list2)[i])) return false;
        return true;
    }
    template <class T>
    static bool EqualsContent(const std::vector<T>& list1, const std::vector<T>& list2) {
        return EqualsContent(&list1, &list2);
    }

    // std::out_of_range for an index outside the list.
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        using std::swap;
        swap(list.at(Index(indexA)), list.at(Index(indexB)));
    }

    // The same listing as ArrayExtensions::ToValueString.
    template <class T>
    static std::string ToValueString(const std::vector<T>* list, const ToText<T>& toStringFunc = {}) {
        if (!list) return "null";
        std::string& builder = PrintStringBuilder();
        builder.clear();  // a print that threw must not leak into this one
        collectionvalues::AppendListing(builder, *list, toStringFunc);
        std::string text = builder;
        builder.clear();
        return text;
    }
    template <class T>
    static std::string ToValueString(const std::vector<T>& list, const ToText<T>& toStringFunc = {}) {
        return ToValueString(&list, toStringFunc);
    }

    // Fisher-Yates from the end: for n = count down to 2, j = getNextRandomNumber(n), then the
    // elements at j and n - 1 change places. So a list of c elements asks for c, c - 1, ..., 2, in
    // that order, and one of fewer than two asks nothing; seeded levels rely on this sequence.
    // `getNextRandomNumber(n)` must return an index in [0, n) (std::out_of_range otherwise).
    template <class T, class Random>
        requires std::is_invocable_r_v<int, Random&, int>
    static void Shuffle(std::vector<T>& list, Random&& getNextRandomNumber) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int j = getNextRandomNumber(n);
            if (j < 0 || j >= n) throw std::out_of_range("ListExtensions.Shuffle: the random index is outside [0, n)");
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        list.pop_back();
    }
    static std::size_t Index(int index) {
        if (index < 0) throw std::out_of_range("ListExtensions: negative index");
        return static_cast<std::size_t>(index);
    }
    static std::string& PrintStringBuilder() {
        static std::string builder;
        return builder;
    }
};

}  // namespace parlor
