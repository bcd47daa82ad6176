#pragma once

#include <cstdint>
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
};

}  // namespace engine
