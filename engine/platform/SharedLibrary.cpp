#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& soname) : _soname(soname) {
    // Never closed: a library's exit handlers may still run after its last user is gone.
    _handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!_handle) {
        const char* why = ::dlerror();
        _error = why ? why : "cannot load " + soname;
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    void* symbol = ::dlsym(_handle, name);
    if (!symbol) _error = _soname + ": no symbol " + name;
    return symbol;
}

}  // namespace engine
