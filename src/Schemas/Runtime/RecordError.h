#pragma once

#include <stdexcept>
#include <string>

namespace parlor::schemas {

// A record value failed its check while the record was written, read or flattened. The message
// names the value's JSON path.
class RecordError : public std::runtime_error {
public:
    explicit RecordError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace parlor::schemas
