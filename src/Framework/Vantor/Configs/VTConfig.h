#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Utilities/Guid.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// Base of every config asset: tunable values read from a JSON file of the asset catalogue and
// found by GUID. A config class declares `using BaseConfig = <its base config class>;` and its
// own public fields once, as `template <class V> void Fields(V& v) { v("Name", Name); }`; asset
// reading covers the fields of the whole class chain, remote overrides only the class's own.
class VTConfig {
public:
    virtual ~VTConfig() = default;

    // Set when this config was installed in place of another one; it then carries that one's id.
    std::optional<Guid> RuntimeOverrideId;

    // RuntimeOverrideId when set, else the asset's own GUID.
    Guid Id() const { return RuntimeOverrideId ? *RuntimeOverrideId : _guid.Value(); }
    const SerializableGuid& GetGuid() const { return _guid; }
    void SetGuid(SerializableGuid guid) { _guid = std::move(guid); }
    // The asset's name (its file name without folder and extension).
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Id as 32 lower-case hexadecimal digits.
    std::string ToStringId() const { return Id().ToString('N'); }
    // "<Class>: <name> (<8-4-4-4-12 id>)", or "<Class>: <8-4-4-4-12 id>" without a name.
    std::string ToString() const;

    // Same concrete class and same Id.
    bool Equals(const VTConfig* other) const;
    std::size_t GetHashCode() const { return Id().Hash(); }
    // Both null, or Equals.
    static bool AreEqual(const VTConfig* a, const VTConfig* b);
    // The all-zero GUID for null.
    static Guid IdOf(const VTConfig* config) { return config ? config->Id() : Guid::Empty; }

    // Reads the asset's fields (the whole class chain) from its JSON file; members it does not
    // declare ("$id", "$type" ...) are ignored. Throws FieldJsonError on a mistyped member.
    virtual void ReadJson(const nlohmann::json& asset) = 0;
    // Applies one remote override element: every member named exactly after a field this class
    // itself declares replaces that field (list fields take a delta). All or nothing: on an
    // error nothing changes and the error is thrown.
    virtual void ApplyOverrides(const nlohmann::json& element) = 0;

    // Editor tools; a build has none.
    virtual std::optional<std::string> CopyJsonToClipboard() const { return std::nullopt; }
    virtual std::optional<std::string> CopyFullJsonToClipboard() const { return std::nullopt; }

protected:
    VTConfig() = default;
    VTConfig(const VTConfig&) = default;
    VTConfig& operator=(const VTConfig&) = default;

private:
    SerializableGuid _guid;
    std::string _name;
};

}  // namespace parlor
