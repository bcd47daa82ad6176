#pragma once

namespace parlor::arrowsaway {

// How far from an arrow a finger still touches it, in cells: a wide zone for an arrow the tap
// would launch, a narrow one for an arrow it would not.
struct ARATapZoneConfig {
    float _tapDistance = 1.2f;
    float _tapDistanceMistake = 0.5f;
    // Kept in the asset; the hit test does not read it.
    float _tapDistanceMistakeSelect = 0.25f;

    float TapDistance() const { return _tapDistance; }
    float TapDistanceMistake() const { return _tapDistanceMistake; }
    float TapDistanceMistakeSelect() const { return _tapDistanceMistakeSelect; }

    template <class V>
    void Fields(V& v) {
        v("_tapDistance", _tapDistance);
        v("_tapDistanceMistake", _tapDistanceMistake);
        v("_tapDistanceMistakeSelect", _tapDistanceMistakeSelect);
    }
};

}  // namespace parlor::arrowsaway
