/*
 * Implements the preferences interface over one PreferenceTable, which holds both the values and
 * the unsaved flag. The interface's defaults for background writing are inherited, so SaveLater
 * saves at once and Flush returns an empty string.
 */
#pragma once

#include "engine/storage/IPreferences.h"
#include "engine/storage/PreferenceTable.h"

namespace engine {

// Preferences that live only in memory, for tests and headless tools. Save only counts.
class MemoryPreferences final : public IPreferences {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Save() override;
    bool HasUnsavedChanges() const override;

    // Calls that came through SaveLater are included, since its default runs Save.
    int SaveCount() const { return _saveCount; }

private:
    PreferenceTable _table;
    int _saveCount = 0;
};

}  // namespace engine
