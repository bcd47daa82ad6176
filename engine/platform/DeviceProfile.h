#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A device the game can pretend to run on (--device): screen, density and the safe area.
struct DeviceProfile {
    struct Insets {
        int top = 0, bottom = 0, left = 0, right = 0;  // pixels kept clear by notches and system bars
    };
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    std::string name;
    int width = 1080, height = 1920;  // screen pixels, portrait
    float dpi = 96;
    Insets safeInsets;
    bool isTablet = false;
    bool isHandheld = true;
    // What an Android device reports as its screen-layout size class (1 small to 4 extra large);
    // 0 off Android.
    int androidScreenSizeClass = 0;

    // The machine the game really runs on, whatever screen it pretends to have.
    struct Machine {
        std::string platform = "unknown";  // "linux", "macos", "windows", "android", "ios"
        std::string osName;                // as the system names itself: "Linux"
        std::string osVersion;             // its release: "6.1.0-18-amd64"
        std::string processorType;         // "x86_64"
        int processorCount = 0;
        int systemMemoryMb = 0;
    };
    Machine machine;
    // What draws the frames, and the refresh rate of the display showing them (0 without one).
    // Set by the host.
    std::string renderer;
    int refreshRate = 0;

    // The facts of this machine, read from the system.
    static Machine ReadMachine();

    // The safe area in screen pixels with y measured up from the bottom edge.
    Rect SafeArea() const;

    static const std::vector<DeviceProfile>& All();
    // Null for an unknown name.
    static const DeviceProfile* Find(std::string_view name);
    // "desktop".
    static const DeviceProfile& Default();
    // The profile the running host pretends to be; Default() until a host starts.
    static const DeviceProfile& Current();
    static void SetCurrent(const DeviceProfile& profile);
};

}  // namespace engine
