#pragma once

namespace parlor::triplematch {

// The field's camera tilt and the tray's placement are configured in degrees.
inline constexpr float DegToRad = 0.017453292519943295f;

}  // namespace parlor::triplematch
