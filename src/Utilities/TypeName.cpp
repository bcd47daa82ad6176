/*
 * Gets readable class names by demangling what the runtime type information holds, then either
 * cuts off the qualifiers or turns them into dots. The type_info overloads forward to the
 * type_index ones, which do the work.
 */
#include "Utilities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace parlor {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Position just after the last "::" outside template arguments, or 0.
size_t UnqualifiedStart(const std::string& name) {
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        // Brackets hide the "::" of arguments: "a::Box<b::C>" keeps start at 3 and yields
        // "Box<b::C>".
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':') start = i + 2;
    }
    return start;
}

}  // namespace

std::string TypeName(const std::type_info& type) { return TypeName(std::type_index(type)); }

std::string TypeName(std::type_index type) {
    std::string name = Demangle(type.name());
    return name.substr(UnqualifiedStart(name));
}

std::string FullTypeName(const std::type_info& type) { return FullTypeName(std::type_index(type)); }

std::string FullTypeName(std::type_index type) {
    std::string name = Demangle(type.name());
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Separators inside template arguments change too: "a::Box<b::C>" becomes "a.Box<b.C>".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace parlor
