#include "engine/ui/ITextMeasurer.h"

#include "engine/ui/FixedAdvanceTextMeasurer.h"

namespace engine {
namespace {
const ITextMeasurer* g_current = nullptr;
}

const ITextMeasurer& ITextMeasurer::Current() {
    static const FixedAdvanceTextMeasurer fallback;
    return g_current ? *g_current : fallback;
}

void ITextMeasurer::SetCurrent(const ITextMeasurer* measurer) { g_current = measurer; }

}  // namespace engine
