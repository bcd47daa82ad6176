#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/DurableFile.h"
#include "engine/storage/StorageError.h"

namespace engine {

// Secrets (session tokens and the like) in "<data dir>/credentials.json", readable by the owner
// only: {"version":1,"entries":{"name":"secret"}}. Written atomically like the preferences.
// No message of this class ever contains a stored value, so it is safe to log them all.
class CredentialStore {
public:
    static constexpr const char* FileName = "credentials.json";
    static constexpr const char* LoadErrorCode = "CredentialsLoadError";

    explicit CredentialStore(const std::filesystem::path& dataDir, StorageErrorReporter onError = {});
    // Without a file: kept in memory for the run (runs without a data directory, tests).
    CredentialStore() = default;

    std::optional<std::string> Get(const std::string& key) const;
    // Keys and values must be valid UTF-8 (std::invalid_argument otherwise).
    void Set(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return _entries.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    void Save();  // throws StorageError
    bool HasUnsavedChanges() const { return _dirty; }

    const std::string& LastLoadError() const { return _lastLoadError; }
    // Empty for a store in memory.
    std::filesystem::path FilePath() const { return _file ? _file->Path() : std::filesystem::path(); }

private:
    std::optional<DurableFile> _file;
    std::map<std::string, std::string> _entries;
    bool _dirty = false;
    std::string _lastLoadError;
};

}  // namespace engine
