// Feeds arbitrary text as a play script. Nothing may crash; a script that parses has steps, and
// its points, times and counts are finite and in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Services/Automation/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    auto parsed = PlayScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play");
    if (!parsed.script) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    if (parsed.script->Steps().empty()) std::abort();
    for (const PlayScriptStep& step : parsed.script->Steps()) {
        // "erase all" is the one step whose count is -1.
        const bool eraseAll = step.kind == PlayScriptStep::Kind::Erase && step.frames == -1;
        if (!std::isfinite(step.seconds) || step.seconds < 0 || (step.frames < 0 && !eraseAll)) std::abort();
        for (const auto& point : {step.from, step.to})
            if (!(point.x >= 0 && point.x <= 1080 && point.y >= 0 && point.y <= 1920)) std::abort();
    }
    return 0;
}
