/*
 * Turns exceptions into text. A captured one is rethrown and caught again on the spot, because a
 * std::exception_ptr gives no direct access to its exception.
 */
#include "Utilities/ExceptionText.h"

#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor {

std::string ExceptionText(const std::exception& exception) {
    // typeid on this reference yields the class actually thrown, not std::exception.
    return TypeName(typeid(exception)) + ": " + exception.what();
}

std::string ExceptionText(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return ExceptionText(e);
    } catch (...) {
        return "Unknown exception";
    }
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace parlor
