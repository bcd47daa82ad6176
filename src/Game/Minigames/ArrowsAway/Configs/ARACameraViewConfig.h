#pragma once

namespace parlor::arrowsaway {

// Framing of the game camera and the tuning of pan and zoom. The zoom limits are multiples of
// the initial size (in) and of the initial or the framed level size (out).
struct ARACameraViewConfig {
    float _minZoomMultiplier = 0.5f;
    float _maxZoomMultiplier = 2.0f;
    float _zoomSensitivity = 0.01f;
    float _zoomOutPaddingMultiplier = 1.1f;
    float _maxZoomOutPaddingMultiplier = 1.3f;
    float _panSensitivity = 1.0f;
    // A fraction of the screen diagonal.
    float _tapMovementThreshold = 0.02f;

    float MinZoomMultiplier() const { return _minZoomMultiplier; }
    float MaxZoomMultiplier() const { return _maxZoomMultiplier; }
    float ZoomSensitivity() const { return _zoomSensitivity; }
    float ZoomOutPaddingMultiplier() const { return _zoomOutPaddingMultiplier; }
    float MaxZoomOutPaddingMultiplier() const { return _maxZoomOutPaddingMultiplier; }
    float PanSensitivity() const { return _panSensitivity; }
    float TapMovementThreshold() const { return _tapMovementThreshold; }

    template <class V>
    void Fields(V& v) {
        v("_minZoomMultiplier", _minZoomMultiplier);
        v("_maxZoomMultiplier", _maxZoomMultiplier);
        v("_zoomSensitivity", _zoomSensitivity);
        v("_zoomOutPaddingMultiplier", _zoomOutPaddingMultiplier);
        v("_maxZoomOutPaddingMultiplier", _maxZoomOutPaddingMultiplier);
        v("_panSensitivity", _panSensitivity);
        v("_tapMovementThreshold", _tapMovementThreshold);
    }
};

}  // namespace parlor::arrowsaway
