#pragma once

#include <cstddef>
#include <string>

namespace parlor {

// The stable id by which tests, tools and tutorials find an interface element. Elements that
// share an id are told apart by RuntimeSubId; AnyRuntimeSubId matches them all.
struct InteractionId {
    std::string Id;
    std::string RuntimeSubId;
    bool AnyRuntimeSubId = false;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("RuntimeSubId", RuntimeSubId);
        v("AnyRuntimeSubId", AnyRuntimeSubId);
    }

    // Equal ids (ordinal), and either side allows any sub-id, or both sub-ids are empty, or they
    // are equal.
    bool Equals(const InteractionId& other) const;
    friend bool operator==(const InteractionId& a, const InteractionId& b) { return a.Equals(b); }
    // Of Id alone: ids that compare equal through AnyRuntimeSubId must hash alike.
    std::size_t GetHashCode() const;
    // "Id: PlayButton, RuntimeSubId: 2".
    std::string ToString() const;
};

}  // namespace parlor

template <>
struct std::hash<parlor::InteractionId> {
    std::size_t operator()(const parlor::InteractionId& id) const noexcept { return id.GetHashCode(); }
};
