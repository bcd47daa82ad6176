#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace parlor {

// Names one ad placement kind; a reference may have no name.
class AdReference {
public:
    AdReference() = default;
    AdReference(std::string name) : _name(std::move(name)) {}  // NOLINT: made from a text on purpose
    AdReference(const char* name) {                            // NOLINT
        if (name) _name = std::string(name);
    }

    const std::optional<std::string>& Name() const { return _name; }
    // The name, or "<null>" without one.
    std::string ToString() const;
    std::size_t Hash() const;

    friend bool operator==(const AdReference& a, const AdReference& b) { return a._name == b._name; }

private:
    std::optional<std::string> _name;
};

}  // namespace parlor
