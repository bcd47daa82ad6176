#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor::collectionvalues {

// What the collection helpers treat as an element or key that may be null: raw and smart
// pointers and optionals. Other values are never null.
template <class T>
inline constexpr bool IsSmartPointer = false;
template <class T>
inline constexpr bool IsSmartPointer<std::shared_ptr<T>> = true;
template <class T, class D>
inline constexpr bool IsSmartPointer<std::unique_ptr<T, D>> = true;
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsNullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> || IsSmartPointer<T> || IsOptional<T>;

template <class T>
bool IsNullValue(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return true;
    } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>) {
        return !value.has_value();
    } else {
        return false;
    }
}

// Two nulls are equal, a null and a value are not, two values compare with ==; pointers compare
// what they point at.
template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (IsNullable<T>) {
        const bool aNull = IsNullValue(a), bNull = IsNullValue(b);
        if (aNull || bNull) return aNull == bNull;
        if constexpr (std::is_null_pointer_v<T>) {
            return true;
        } else {
            return *a == *b;
        }
    } else {
        return a == b;
    }
}

template <class T>
concept Streamable = requires(std::ostream& out, const T& value) { out << value; };

// A value's own text: "null" for a null, "True"/"False" for booleans, text as itself, the pointed-at
// value for pointers, else what operator<< writes or, without one, the class name.
template <class T>
void AppendValueText(std::string& out, const T& value) {
    if constexpr (IsNullable<T>) {
        if (IsNullValue(value)) {
            out += "null";
        } else if constexpr (!std::is_null_pointer_v<T>) {
            if constexpr (std::is_same_v<std::remove_cv_t<T>, const char*> || std::is_same_v<std::remove_cv_t<T>, char*>) {
                out += value;
            } else {
                AppendValueText(out, *value);
            }
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (Streamable<T>) {
        std::ostringstream text;
        text << value;
        out += text.str();
    } else {
        out += FullTypeName(typeid(T));  // a value without a text form prints its class
    }
}

// "Count: n", then "[i] text" per element, each line ending in a line break. Without a function
// each element is written as its own text.
template <class Range, class T>
void AppendListing(std::string& out, const Range& range, const std::function<std::string(const T&)>& toStringFunc) {
    out += "Count: ";
    out += std::to_string(std::size(range));
    out += '\n';
    std::size_t index = 0;
    for (const auto& element : range) {
        out += '[';
        out += std::to_string(index++);
        out += "] ";
        if (toStringFunc) {
            out += toStringFunc(element);
        } else {
            AppendValueText(out, element);
        }
        out += '\n';
    }
}

}  // namespace parlor::collectionvalues
