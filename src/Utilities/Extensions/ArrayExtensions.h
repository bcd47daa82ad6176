#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "Utilities/Extensions/CollectionValues.h"

namespace parlor {

// Operations on arrays (here std::vector) that return a new array and never change the one given.
// A null array is a null pointer.
class ArrayExtensions {
public:
    template <class T>
    using Sources = std::type_identity_t<std::initializer_list<const std::vector<T>*>>;
    template <class T>
    using ToText = std::type_identity_t<std::function<std::string(const T&)>>;

    // Without its first element equal to `itemToRemove`; an equal copy when there is none.
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& array, const std::type_identity_t<T>& itemToRemove) {
        std::vector<T> result = array;
        auto found = std::find_if(result.begin(), result.end(),
                                  [&](const T& item) { return collectionvalues::ValuesEqual(item, itemToRemove); });
        if (found != result.end()) result.erase(found);
        return result;
    }

    template <class T>
    static std::vector<T> Append(const std::vector<T>& array, const std::type_identity_t<T>& itemToAdd) {
        const std::vector<T> single{itemToAdd};
        return Append(array, Sources<T>{&single});
    }
    // `array`, then each non-null source in argument order.
    template <class T>
    static std::vector<T> Append(const std::vector<T>& array, Sources<T> arrays) {
        std::vector<T> result;
        result.reserve(array.size() + TotalSize<T>(arrays));
        result.insert(result.end(), array.begin(), array.end());
        for (const std::vector<T>* source : arrays)
            if (source) result.insert(result.end(), source->begin(), source->end());
        return result;
    }

    template <class T>
    static std::vector<T> Prepend(const std::vector<T>& array, const std::type_identity_t<T>& itemToAdd) {
        const std::vector<T> single{itemToAdd};
        return Prepend(array, Sources<T>{&single});
    }
    // Each non-null source in argument order, then `array`.
    template <class T>
    static std::vector<T> Prepend(const std::vector<T>& array, Sources<T> arrays) {
        std::vector<T> result;
        result.reserve(array.size() + TotalSize<T>(arrays));
        for (const std::vector<T>* source : arrays)
            if (source) result.insert(result.end(), source->begin(), source->end());
        result.insert(result.end(), array.begin(), array.end());
        return result;
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* array) {
        return !array || array->empty();
    }

    // "Count: n" and one line "[i] text" per element, each ending in a line break; "null" for a
    // null array. Without a function each element is written as its own text.
    template <class T>
    static std::string ToValueString(const std::vector<T>* array, const ToText<T>& toStringFunc = {}) {
        if (!array) return "null";
        std::string& builder = PrintStringBuilder();
        builder.clear();  // a print that threw must not leak into this one
        collectionvalues::AppendListing(builder, *array, toStringFunc);
        std::string text = builder;
        builder.clear();
        return text;
    }
    template <class T>
    static std::string ToValueString(const std::vector<T>& array, const ToText<T>& toStringFunc = {}) {
        return ToValueString(&array, toStringFunc);
    }

private:
    template <class T>
    static std::size_t TotalSize(Sources<T> arrays) {
        std::size_t total = 0;
        for (const std::vector<T>* source : arrays)
            if (source) total += source->size();
        return total;
    }
    // One builder for the class, reused by every print (main thread only).
    static std::string& PrintStringBuilder() {
        static std::string builder;
        return builder;
    }
};

}  // namespace parlor
