#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Utilities/Extensions/CollectionValues.h"
#include "Utilities/TypeName.h"

namespace parlor {

// Operations on dictionaries (std::map, std::unordered_map and the like). Keys that may be null
// (pointers, optionals) are tested for null where a null key has a meaning.
class DictionaryExtensions {
public:
    template <class Map, class K, class V>
    static void AddOrReplace(Map& dictionary, K&& key, V&& value) {
        dictionary.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }

    // The value under `key`; `fallback` for a null key (nothing is looked up) or a missing one.
    template <class Map>
    static typename Map::mapped_type GetOptional(const Map& dict, const typename Map::key_type& key,
                                                 typename Map::mapped_type fallback) {
        if (collectionvalues::IsNullValue(key)) return fallback;
        const auto found = dict.find(key);
        return found == dict.end() ? fallback : found->second;
    }

    // Adds `value` to the collection under `key`, creating an empty one first when the key is
    // missing; a null key does nothing.
    template <class Map, class V>
    static void AddToValueList(Map& dict, const typename Map::key_type& key, V&& value) {
        if (collectionvalues::IsNullValue(key)) return;
        auto& collection = dict[key];
        if constexpr (requires { collection.push_back(std::forward<V>(value)); }) {
            collection.push_back(std::forward<V>(value));
        } else {
            collection.insert(std::forward<V>(value));
        }
    }

    // Whether `value` was removed from the collection under `key`; false for a null or missing
    // key. The key stays even when its collection becomes empty.
    template <class Map, class V>
    static bool RemoveFromValueList(Map& dict, const typename Map::key_type& key, const V& value) {
        if (collectionvalues::IsNullValue(key)) return false;
        const auto found = dict.find(key);
        if (found == dict.end()) return false;
        auto& collection = found->second;
        if constexpr (requires { collection.erase(value); }) {
            return collection.erase(value) > 0;
        } else {
            using Element = typename std::decay_t<decltype(collection)>::value_type;
            const Element& target = value;
            for (auto it = collection.begin(); it != collection.end(); ++it) {
                if (collectionvalues::ValuesEqual(*it, target)) {
                    collection.erase(it);
                    return true;
                }
            }
            return false;
        }
    }

    // "Count: n Type: <class>", then "Key: k Value: v" per entry in the dictionary's order, each
    // line ending in a line break; a null value leaves the line ending after "Value: ".
    template <class Map>
    static std::string ToStringKeyValue(const Map& dictionary) {
        std::string& builder = PrintStringBuilder();
        builder.clear();  // a print that threw must not leak into this one
        builder += "Count: " + std::to_string(dictionary.size()) + " Type: " + FullTypeName(typeid(dictionary)) + "\n";
        for (const auto& [key, value] : dictionary) {
            builder += "Key: ";
            collectionvalues::AppendValueText(builder, key);
            builder += " Value: ";
            if (!collectionvalues::IsNullValue(value)) collectionvalues::AppendValueText(builder, value);
            builder += '\n';
        }
        std::string text = builder;
        builder.clear();
        return text;
    }

private:
    static std::string& PrintStringBuilder() {
        static std::string builder;
        return builder;
    }
};

}  // namespace parlor
