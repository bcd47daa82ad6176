#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The in-memory values of a preferences store and whether they changed since the last save.
class PreferenceTable {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value>;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    // Throws std::invalid_argument for non-UTF-8 text; the value a key already holds changes nothing.
    void Set(const std::string& key, Value value);

    bool HasKey(const std::string& key) const { return _entries.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const Entries& All() const { return _entries; }
    void ReplaceAll(Entries entries);  // values as loaded from disk: nothing unsaved

    bool HasUnsavedChanges() const { return _dirty; }
    void MarkSaved() { _dirty = false; }
    // The values must be written even if none changed (what is on disk is not what was loaded).
    void MarkChanged();

private:
    template <class T>
    T Read(const std::string& key, const T& defaultValue) const;

    Entries _entries;
    bool _dirty = false;
};

}  // namespace engine
