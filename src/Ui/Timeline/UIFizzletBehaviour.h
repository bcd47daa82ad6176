#pragma once

namespace parlor {

// The playable of a UI particle clip; the clip carries no data, the track's mixer does the work.
class UIFizzletBehaviour {};

}  // namespace parlor
