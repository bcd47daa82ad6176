#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Moves one value from what the getter reads at start to `end`, through the setter.
template <class T>
class Tweener final : public TweenNode {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
        duration = seconds > 0 ? seconds : 0;
    }

protected:
    void Startup() override { _start = _getter(); }

    void ApplyLoop(double pos, int loopIndex, bool /*silent*/) override {
        float progress = duration > 0 ? static_cast<float>(pos / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) progress = 1 - progress;
        T from = _start, to = _end;
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            T step = _end - _start;
            from = _start + step * static_cast<float>(loopIndex);
            to = from + step;
        }
        float e = EaseAt(progress);
        // The endpoints are set as given, not recomputed, so a finished tween lands exactly.
        _setter(e == 1 ? to : e == 0 ? from : Lerp(from, to, e));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

}  // namespace engine::detail
