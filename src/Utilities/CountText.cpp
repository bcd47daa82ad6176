/*
 * Joins both numbers with a slash and clamps neither: 12 of 10 gives "12/10".
 */
#include "Utilities/CountText.h"

namespace parlor {

std::string CountText::OutOf(long long count, long long total) { return std::to_string(count) + "/" + std::to_string(total); }

}  // namespace parlor
