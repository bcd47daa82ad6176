#pragma once

#include <string>

namespace engine {

// A shared library loaded when first needed rather than at process start, so the libraries a
// first frame does not use (and everything they pull in) stay off its path. It stays loaded for
// the rest of the run. Loading and lookups are safe from any thread.
class SharedLibrary {
public:
    // Loads `soname` (e.g. "libSDL2_image-2.0.so.0"); on failure IsLoaded() is false and
    // Error() says why.
    explicit SharedLibrary(const std::string& soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsLoaded() const { return _handle != nullptr; }
    const std::string& Error() const { return _error; }

    // The function named `name`, typed as `Fn`; null (with Error() set) when the library or the
    // symbol is missing. Use with the library's own declarations: Function<decltype(IMG_Load)>.
    template <class Fn>
    Fn* Function(const char* name) {
        return reinterpret_cast<Fn*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    void* _handle = nullptr;
    std::string _soname;
    std::string _error;
};

}  // namespace engine
