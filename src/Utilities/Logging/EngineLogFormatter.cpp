#include "Utilities/Logging/EngineLogFormatter.h"

#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor {
namespace {

// std::throw_with_nested wraps the thrown class in a library template; report the class the
// code threw.
std::string ExceptionClassName(const std::exception& exception) {
    std::string name = FullTypeName(typeid(exception));
    const std::string wrapper = "std._Nested_exception<";
    if (name.rfind(wrapper, 0) == 0 && name.back() == '>') name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void Append(const std::exception& exception, std::string& out) {
    out += "<color=red>Exception:" + ExceptionClassName(exception) + "</color><b>" + exception.what() + "</b>\n";
    // C++ exceptions carry no stack trace text, so nothing follows the header.
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        Append(inner, out);
    } catch (...) {
        // An inner value that is no std::exception has no text to show.
    }
    out += "\n<color=red>-----------</color>\n";
}

}  // namespace

std::string EngineLogFormatter::FormatNestedException(const std::exception& exception, std::string* builder) {
    std::string local;
    std::string& out = builder ? *builder : local;
    Append(exception, out);
    return out;
}

}  // namespace parlor
