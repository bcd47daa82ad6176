/*
 * Holds the colours, timing and peak scale of the grid's dots, with defaults that the asset's
 * fields can replace. The getters return copies, so a change has to go through the members or
 * Fields.
 */
#pragma once

#include "Utilities/Serialization/RgbaFields.h"
#include "engine/core/Math.h"

namespace parlor::arrowsaway {

// The grid's dots and their finish ripple; times in seconds.
struct ARADotViewConfig {
    // Byte channels scaled to the 0 to 1 range: 149 becomes about 0.584.
    engine::Color _dotColor{100.0f / 255, 149.0f / 255, 237.0f / 255, 1};
    engine::Color _dotFinishColor{0, 0, 1, 1};
    // The times are written as frames at 60 a second: 8 up is about 0.133 s, 12 down is 0.2 s, and
    // the delay's 3 are 0.05 s.
    float _scaleUpDuration = 8.0f / 60;
    float _scaleDownDuration = 12.0f / 60;
    float _delayPerDistance = 3.0f / 60;
    float _peakScale = 0.35f;

    engine::Color DotColor() const { return _dotColor; }
    engine::Color DotFinishColor() const { return _dotFinishColor; }
    float ScaleUpDuration() const { return _scaleUpDuration; }
    float ScaleDownDuration() const { return _scaleDownDuration; }
    float DelayPerDistance() const { return _delayPerDistance; }
    float PeakScale() const { return _peakScale; }

    template <class V>
    void Fields(V& v) {
        RgbaFields color{_dotColor}, finish{_dotFinishColor};
        v("_dotColor", color);
        v("_dotFinishColor", finish);
        v("_scaleUpDuration", _scaleUpDuration);
        v("_scaleDownDuration", _scaleDownDuration);
        v("_delayPerDistance", _delayPerDistance);
        v("_peakScale", _peakScale);
    }
};

}  // namespace parlor::arrowsaway
