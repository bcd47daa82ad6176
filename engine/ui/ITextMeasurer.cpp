/*
 * Keeps one global measurer pointer, answering from a fallback while it is null, and a counter
 * that moves on every SetCurrent, even with the same pointer.
 */
#include "engine/ui/ITextMeasurer.h"

#include "engine/ui/FixedAdvanceTextMeasurer.h"

namespace engine {
namespace {
const ITextMeasurer* g_current = nullptr;
uint64_t g_generation = 1;
}

const ITextMeasurer& ITextMeasurer::Current() {
    static const FixedAdvanceTextMeasurer fallback;
    return g_current ? *g_current : fallback;
}

void ITextMeasurer::SetCurrent(const ITextMeasurer* measurer) {
    g_current = measurer;
    ++g_generation;
}

uint64_t ITextMeasurer::Generation() { return g_generation; }

}  // namespace engine
