#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace parlor {

// A JSON value that does not fit the field it is read into. The path names the field from the
// outermost record down ("Rewards[1].Amount"); the reason says what was wrong.
class FieldJsonError : public std::invalid_argument {
public:
    FieldJsonError(std::string path, std::string reason)
        : std::invalid_argument(Compose(path, reason)), _path(std::move(path)), _reason(std::move(reason)) {}

    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

    // The same error one level further out: `outer` is a field name or "[index]".
    FieldJsonError Within(const std::string& outer) const {
        if (_path.empty()) return FieldJsonError(outer, _reason);
        return FieldJsonError(outer + (_path.front() == '[' ? "" : ".") + _path, _reason);
    }

private:
    static std::string Compose(const std::string& path, const std::string& reason) {
        return path.empty() ? reason : path + ": " + reason;
    }

    std::string _path;
    std::string _reason;
};

}  // namespace parlor
