#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The switch and limits of screen-touch tracking. Shipped off; remote configuration turns it on,
// and a change is read at the next screen shown.
class ScreenTouchAnalyticsConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool Enabled = false;
    // Bounds one record's size, and floods of repeated taps.
    std::int32_t MaxTapsPerVisit = 50;
    // A tap this close in time and space to the last one kept is the same tap.
    std::int32_t DebounceMs = 50;
    float DebouncePx = 5.0f;

    template <class V>
    void Fields(V& v) {
        v("Enabled", Enabled);
        v("MaxTapsPerVisit", MaxTapsPerVisit);
        v("DebounceMs", DebounceMs);
        v("DebouncePx", DebouncePx);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
