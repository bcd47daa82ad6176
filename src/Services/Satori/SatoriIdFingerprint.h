#pragma once

#include <string>
#include <string_view>

namespace parlor {

// What log lines show in place of a player id: "#" and the first 12 hexadecimal digits of the
// id's SHA-256, enough to tell two ids apart in a log and no way back to the id. "#-" for none.
class SatoriIdFingerprint {
public:
    static std::string Of(std::string_view id);
};

}  // namespace parlor
