/*
 * Gives an error its readable form; code -1 keeps its sign, as in "[-1] text".
 */
#include "Ads/AdError.h"

namespace parlor {

std::string AdError::ToString() const { return "[" + std::to_string(Code) + "] " + Message; }

}  // namespace parlor
