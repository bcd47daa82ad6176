/*
 * Gives a placement reference its text and hash; nameless ones, which compare equal, share hash 0.
 */
#include "Ads/AdReference.h"

#include <functional>

namespace parlor {

std::string AdReference::ToString() const { return _name ? *_name : std::string("<null>"); }

std::size_t AdReference::Hash() const { return _name ? std::hash<std::string>{}(*_name) : 0; }

}  // namespace parlor
