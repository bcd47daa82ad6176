#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
// With StartBackgroundWriter, SaveLater and HandOverPending leave the writes to a thread of
// their own, the only one that touches the file from then on. A hand-over of values that did not
// change since the last write that succeeded writes nothing, nor does one of the same bytes as the
// last snapshot handed over (values changed and changed back).
class SnapshotWriter;
class PreferencesStore final : public IPreferences {
public:
    static constexpr const char* FileName = "prefs.json";
    static constexpr const char* LoadErrorCode = "PreferencesLoadError";
    // A value that would make the file larger than a load reads is not taken (the key keeps its
    // value, the rest go on saving); the first such refusal is reported under this code.
    static constexpr const char* TooLargeErrorCode = "PreferencesEntryTooLarge";

    // `maxBytes`: the largest file it reads and writes.
    explicit PreferencesStore(const std::filesystem::path& dataDir, StorageErrorReporter onError = {},
                              std::size_t maxBytes = DurableFile::DefaultMaxBytes);
    // Writes what was handed over or marked, then stops the writer.
    ~PreferencesStore() override;
    // The writer thread holds on to this store.
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Written before it returns, through the writer when there is one.
    void Save() override;
    // True while there are changes not yet saved nor handed over to the writer.
    bool HasUnsavedChanges() const override;

    // Once; a store without it writes on the calling thread.
    void StartBackgroundWriter();
    void SaveLater() override;
    bool WritesInBackground() const override { return _writer != nullptr; }
    void HandOverPending() override;
    std::string Flush() override;
    void SetWriteResultHandler(WriteResultHandler onResult) override;
    // Background writes finished so far, failed ones included.
    std::uint64_t BackgroundWrites() const;

    // Empty when the file loaded cleanly or did not exist yet.
    const std::string& LastLoadError() const { return _lastLoadError; }
    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    void WriteSnapshot(const std::string& snapshot);
    // Takes the value unless the file would then outgrow what a load reads.
    void SetChecked(const std::string& key, PreferenceTable::Value value);
    void CountBytes();

    DurableFile _file;
    PreferenceTable _table;
    std::string _lastLoadError;
    bool _marked = false;  // a SaveLater not yet handed over
    StorageErrorReporter _onError;
    std::size_t _bytes = 0;  // what Serialize(_table.All()) writes
    bool _reportedTooLarge = false;
    std::string _handedOver;  // the last snapshot given to the writer
    std::unique_ptr<SnapshotWriter> _writer;  // last: stopped before the file goes
};

}  // namespace engine
