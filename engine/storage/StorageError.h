#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

// A preferences or credential file could not be written (full disk, read-only folder, ...).
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Receives load problems of a store as a short PascalCase code and a message.
using StorageErrorReporter = std::function<void(const std::string& code, const std::string& message)>;

}  // namespace engine
