/*
 * Hashes an id to a short, repeatable tag, so equal ids match across log lines.
 */
#include "Services/Satori/SatoriIdFingerprint.h"

#include "Utilities/Sha256.h"

namespace parlor {

std::string SatoriIdFingerprint::Of(std::string_view id) {
    if (id.empty()) return "#-";
    Sha256 hasher;
    hasher.Update(id);
    return "#" + Sha256::ToHex(hasher.Finish()).substr(0, 12);
}

}  // namespace parlor
