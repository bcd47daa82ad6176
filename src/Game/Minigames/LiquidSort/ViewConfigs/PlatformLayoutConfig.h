#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlor::liquidsort {

// A row layout: bottles per platform row, first row first. Its id is the sizes joined by ";"
// ("4;3": four bottles on the first row, three on the second).
struct PlatformLayoutConfig {
    std::string _id;
    std::vector<int> _platforms;

    const std::string& Id() const { return _id; }
    const std::vector<int>& Platforms() const { return _platforms; }
    bool IsEmpty() const { return _platforms.empty(); }

    // The layout an id names; the empty layout for an empty id or one with a part that is not a
    // whole number of at least 1 ("4;0;3", "4;;3", "4;x"). "4; 3" comes back as "4;3".
    static PlatformLayoutConfig FromLayoutId(std::string_view layoutId);
    static PlatformLayoutConfig FromPlatforms(const std::vector<int>* platforms);
    // The same id with one more bottle on that row; an index past the rows adds a row of 1.
    PlatformLayoutConfig AddBottleToPlaform(int index) const;

    friend bool operator==(const PlatformLayoutConfig&, const PlatformLayoutConfig&) = default;
    template <class V>
    void Fields(V& v) {
        v("Id", _id);
        v("Platforms", _platforms);
    }
};

}  // namespace parlor::liquidsort
