#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A key-value store of 32-bit integers, 32-bit floats and strings that outlives the process.
// A value read as a kind other than the one stored reads as the given default.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // Keys and strings must be valid UTF-8 (std::invalid_argument otherwise).
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Changes stay in memory until Save writes them.
    virtual void Save() = 0;
    virtual bool HasUnsavedChanges() const = 0;

    // A store with a background writer marks the values for the next HandOverPending and
    // returns at once, never throwing for the disk; others write now, as Save does.
    virtual void SaveLater() { Save(); }
    virtual bool WritesInBackground() const { return false; }
    // Gives the values marked since the last call to the background writer, as one snapshot;
    // called once a frame, so every save of a frame costs one write.
    virtual void HandOverPending() {}
    // Hands over what is marked and blocks until the background writer has written it (quit,
    // pause). "" when the last write succeeded, else why it failed.
    virtual std::string Flush() { return ""; }
    // Told the outcome of every background write ("" or why it failed), on the writer's thread.
    using WriteResultHandler = std::function<void(const std::string& error)>;
    virtual void SetWriteResultHandler(WriteResultHandler onResult) { (void)onResult; }
};

}  // namespace engine
