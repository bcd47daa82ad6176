#pragma once

// PARLOR_ADDRESS_SANITIZER is 1 in a build instrumented by AddressSanitizer: g++ tells with a
// macro, clang only as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define PARLOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARLOR_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef PARLOR_ADDRESS_SANITIZER
#define PARLOR_ADDRESS_SANITIZER 0
#endif
