#pragma once

// What only the suites read of a shipped class (a count of effects played, the steps a sequence
// went through) is written inside PARLOR_TEST_SEAM(...). The suites' builds define
// PARLOR_TEST_SEAMS (the CMake option, on with the suites); a build for players configures
// without it and carries neither the fields nor the code that keeps them.
#if defined(PARLOR_TEST_SEAMS)
#define PARLOR_TEST_SEAM(...) __VA_ARGS__
#else
#define PARLOR_TEST_SEAM(...)
#endif
