#pragma once

namespace engine {

// The mobile platform a device stand-in behaves as; Other on a desktop.
enum class MobilePlatform { Other, Android, Ios };

}  // namespace engine
