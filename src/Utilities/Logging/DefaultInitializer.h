#pragma once

namespace parlor {

// Once the first scene has loaded, levelled logging goes to the engine console instead of
// standard output.
class DefaultInitializer {
public:
    static inline bool isInitialized = false;

    // Unless already done: the fallback provider becomes an engine-console provider at Info.
    static void OnRuntimeMethodLoad();
};

}  // namespace parlor
