#pragma once

#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/Layout/LayoutVector.h"
#include "Game/Minigames/ColumnSort/Layout/PlatformConfig.h"

namespace parlor::columnsort {

// One board layout: its platforms in rod order, the camera width it needs and the widths for
// the first, second and third extra rod.
struct PlatformLayoutConfig {
    float _cameraSize = 0;
    float _space = 0;
    LayoutVector2 _fieldFrameSize;
    LayoutVector3 _fieldFramePos;
    std::string _id;
    std::vector<float> _verticalCameraSizesForAdditionalRods;
    std::vector<PlatformConfig> _platforms;

    // Rods on all platforms.
    int RodsCount() const;
    // The platform with the fewest rods (the first of equal ones), the camera value listed for
    // the extra rod (else the base one) and this layout with that platform one rod longer.
    // Always true for a layout with platforms.
    bool TryGetPlatformIndexForExtraRod(int extraRodIndex, int& platformIndex, float& cameraSize,
                                        PlatformLayoutConfig& updatedLayout) const;
    float GetCameraSizeForExtraRod(int extraRodIndex) const;

    // A layout for any rod count: rows of at most RodsPerRow rods, the rows stacked downwards and
    // the last one holding the remainder, each row centred.
    static constexpr int RodsPerRow = 5;
    static PlatformLayoutConfig Generate(int rodCount);

    friend bool operator==(const PlatformLayoutConfig&, const PlatformLayoutConfig&) = default;
    template <class V>
    void Fields(V& v) {
        v("CameraSize", _cameraSize);
        v("Space", _space);
        v("FieldFrameSize", _fieldFrameSize);
        v("FieldFramePos", _fieldFramePos);
        v("Id", _id);
        v("VerticalCameraSizesForAdditionalRods", _verticalCameraSizesForAdditionalRods);
        v("Platforms", _platforms);
    }
};

}  // namespace parlor::columnsort
