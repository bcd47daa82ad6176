#pragma once

namespace parlor {

class PlayerIdHelper {
public:
    // Key-value store key of the live-operations player id.
    static constexpr const char* PlayerIdKey = "PlayerIdStorageKey";
};

}  // namespace parlor
