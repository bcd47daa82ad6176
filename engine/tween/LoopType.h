#pragma once

namespace engine {

// How a looping tween starts its next play: from the start again, back and forth, or onward
// from where the last play ended (sequences treat Incremental as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
