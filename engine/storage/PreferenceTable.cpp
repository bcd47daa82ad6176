#include "engine/storage/PreferenceTable.h"

#include <stdexcept>
#include <utility>

#include "engine/storage/Utf8.h"

namespace engine {

template <class T>
T PreferenceTable::Read(const std::string& key, const T& defaultValue) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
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
    if (!IsValidUtf8(key)) throw std::invalid_argument("Preference key is not valid UTF-8");
    if (const auto* text = std::get_if<std::string>(&value); text && !IsValidUtf8(*text)) {
        throw std::invalid_argument("Preference value for key '" + key + "' is not valid UTF-8");
    }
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

void PreferenceTable::ReplaceAll(Entries entries) {
    _entries = std::move(entries);
    _dirty = false;
}

}  // namespace engine
