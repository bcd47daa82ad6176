#pragma once

#include <stdexcept>

namespace parlor {

// A config the game cannot run without did not load; the game stops with this message.
class RequiredConfigMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace parlor
