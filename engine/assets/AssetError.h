#pragma once

#include <stdexcept>

namespace engine {

// An asset could not be found or read; the message names the address, file or catalogue.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
