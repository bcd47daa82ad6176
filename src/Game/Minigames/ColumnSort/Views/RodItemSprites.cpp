/*
 * Unpacks a packed colour from its highest byte down: 0xFF800040 gives 1, 0.502, 0, 0.251.
 */
#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"

namespace parlor::columnsort {

engine::Color RodItemSprites::ToColor(std::uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace parlor::columnsort
