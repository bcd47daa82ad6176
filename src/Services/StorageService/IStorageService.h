#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

namespace parlor {

// Converts the values that the store keeps as JSON text; defined in StorageJsonCodec.h, which a
// caller storing such values includes.
template <class T>
struct StorageJsonCodec;

// The one door to values that outlive the process. The stored form follows the exact type:
// int32_t, float and std::string as themselves, bool as the integer 1 or 0 (only 1 reads as
// true), anything else as compact JSON text. A missing or unreadable value yields the default.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    template <class T>
    void Set(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            SetIntValue(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SetFloatValue(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            SetStringValue(key, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            SetIntValue(key, value ? 1 : 0);
        } else {
            SetStringValue(key, StorageJsonCodec<T>::Write(value));
        }
    }
    // A null text is stored as the empty string.
    void Set(const std::string& key, const char* value) { SetStringValue(key, value ? value : ""); }
    void Set(const std::string& key, std::nullptr_t) { SetStringValue(key, ""); }

    template <class T>
    T Get(const std::string& key, T defaultValue) {
        if (!HasKey(key)) return defaultValue;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return GetIntValue(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloatValue(key, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return GetStringValue(key, defaultValue);
        } else if constexpr (std::is_same_v<T, bool>) {
            return GetIntValue(key, defaultValue ? 1 : 0) == 1;
        } else {
            const std::string text = GetStringValue(key, "");
            if (text.empty()) return defaultValue;
            try {
                return StorageJsonCodec<T>::Read(text);
            } catch (...) {
                OnDeserializeError(key, std::current_exception());
                return defaultValue;
            }
        }
    }
    std::string Get(const std::string& key, const char* defaultValue) {
        return Get<std::string>(key, defaultValue ? defaultValue : "");
    }

    virtual bool HasKey(const std::string& key) const = 0;
    // A missing key is no error.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store to disk now. A write that fails (a full disk, a read-only folder, a save
    // that could not be read and so must not be overwritten) never throws: it is reported and
    // yields false, the values stay in memory, and the next Save writes them all.
    virtual bool Save() = 0;

protected:
    virtual void SetIntValue(const std::string& key, std::int32_t value) = 0;
    virtual std::int32_t GetIntValue(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetFloatValue(const std::string& key, float value) = 0;
    virtual float GetFloatValue(const std::string& key, float defaultValue) const = 0;
    virtual void SetStringValue(const std::string& key, const std::string& value) = 0;
    virtual std::string GetStringValue(const std::string& key, const std::string& defaultValue) const = 0;
    // Stored JSON text that does not read as the asked type; the bad text stays in the store.
    virtual void OnDeserializeError(const std::string& key, const std::exception_ptr& error) = 0;
};

}  // namespace parlor
