// Feeds arbitrary text to the reader of the stand-in attribution SDK's install fixture. Nothing may
// crash; text that is no fixture is refused with std::invalid_argument only, and a fixture read
// keeps its frames within the reader's bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Services/AdjustService/AttributionFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const parlor::AttributionFixture fixture = parlor::AttributionFixture::FromJson(text);
        if (fixture.DelayFrames < 0 || fixture.DelayFrames > parlor::AttributionFixture::MaxDelayFrames) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
