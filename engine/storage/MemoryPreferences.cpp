/*
 * Forwards reads and changes to a PreferenceTable, which checks the text, compares values and
 * tracks whether anything is unsaved.
 */
#include "engine/storage/MemoryPreferences.h"

namespace engine {

std::int32_t MemoryPreferences::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return _table.GetInt(key, defaultValue);
}

void MemoryPreferences::SetInt(const std::string& key, std::int32_t value) { _table.Set(key, value); }

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    return _table.GetFloat(key, defaultValue);
}

void MemoryPreferences::SetFloat(const std::string& key, float value) { _table.Set(key, value); }

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return _table.GetString(key, defaultValue);
}

// A key or text that is not valid UTF-8 makes the table throw std::invalid_argument, and the value
// held before stays.
void MemoryPreferences::SetString(const std::string& key, const std::string& value) { _table.Set(key, value); }

bool MemoryPreferences::HasKey(const std::string& key) const { return _table.HasKey(key); }

void MemoryPreferences::DeleteKey(const std::string& key) { _table.DeleteKey(key); }

void MemoryPreferences::DeleteAll() { _table.DeleteAll(); }

// Clears the unsaved flag as a real write would, and counts the call even when nothing had
// changed.
void MemoryPreferences::Save() {
    _table.MarkSaved();
    ++_saveCount;
}

bool MemoryPreferences::HasUnsavedChanges() const { return _table.HasUnsavedChanges(); }

}  // namespace engine
