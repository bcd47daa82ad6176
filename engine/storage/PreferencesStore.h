#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/DurableFile.h"
#include "engine/storage/IPreferences.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/StorageError.h"

namespace engine {

// Preferences kept in "<data dir>/prefs.json":
//   {"version":1,"entries":{"lives":{"t":"i","v":3},"volume":{"t":"f","v":0.5},"name":{"t":"s","v":"Ann"}}}
// Floats that JSON cannot hold are written as the strings "nan", "inf" and "-inf".
// Construction never throws for a bad file: it falls back to the previous version (or starts
// empty) and reports why through the reporter and LastLoadError(). Save throws StorageError.
class PreferencesStore final : public IPreferences {
public:
    static constexpr const char* FileName = "prefs.json";
    static constexpr const char* LoadErrorCode = "PreferencesLoadError";

    explicit PreferencesStore(const std::filesystem::path& dataDir, StorageErrorReporter onError = {});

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

    // Empty when the file loaded cleanly or did not exist yet.
    const std::string& LastLoadError() const { return _lastLoadError; }
    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    DurableFile _file;
    PreferenceTable _table;
    std::string _lastLoadError;
};

}  // namespace engine
