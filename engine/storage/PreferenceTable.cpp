/*
 * Keeps typed values in a map beside a flag that says whether they differ from what was last saved
 * or loaded. Set and the delete methods raise the flag only when the contents really change, so a
 * caller can skip a write that would alter nothing. ReplaceAll lowers it, so MarkChanged has to
 * come after it to have an effect.
 */
#include "engine/storage/PreferenceTable.h"

#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/storage/Utf8.h"

namespace engine {

namespace {
// Floats bit for bit, so NaN equals itself and -0 differs from 0, as they are written.
bool SameValue(const PreferenceTable::Value& a, const PreferenceTable::Value& b) {
    // The integer 1 and the float 1.0 are different values, and std::get<float> below would throw
    // if the kinds were not equal.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

template <class T>
T PreferenceTable::Read(const std::string& key, const T& defaultValue) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    // get_if gives null when the entry holds another kind, so a string read as an integer yields
    // the default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::int32_t PreferenceTable::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return Read(key, defaultValue);
}

float PreferenceTable::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue);
}

std::string PreferenceTable::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, defaultValue);
}

void PreferenceTable::Set(const std::string& key, Value value) {
    // Both checks run before the map is touched, so a refused call leaves the old value and the
    // flag alone.
    if (!IsValidUtf8(key)) throw std::invalid_argument("Preference key is not valid UTF-8");
    if (const auto* text = std::get_if<std::string>(&value); text && !IsValidUtf8(*text)) {
        throw std::invalid_argument("Preference value for key '" + key + "' is not valid UTF-8");
    }
    const auto it = _entries.find(key);
    if (it != _entries.end() && SameValue(it->second, value)) return;  // the same bytes need no write
    _entries.insert_or_assign(key, std::move(value));
    _dirty = true;
}

void PreferenceTable::DeleteKey(const std::string& key) {
    if (_entries.erase(key) > 0) _dirty = true;
}

void PreferenceTable::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

void PreferenceTable::MarkChanged() { _dirty = true; }

void PreferenceTable::ReplaceAll(Entries entries) {
    _entries = std::move(entries);
    _dirty = false;
}

}  // namespace engine
