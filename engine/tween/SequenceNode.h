#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A timeline of tweens and callbacks, each placed at a time; its duration reaches the end of the
// last item or interval. Items are kept in time order, ties in the order they were added.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Throws std::logic_error once the sequence has started, when it is nested itself, or when
    // `tween` is not a fresh root tween.
    void Insert(double at, std::shared_ptr<TweenNode> tween);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    // Where Join places its item: the start of the last item or interval added.
    double LastInsertTime() const { return _lastAt; }

    void ForEachChild(const std::function<void(TweenNode&)>& visit) override;

protected:
    void ApplyLoop(double pos, int loopIndex, bool silent) override;
    void EnterLoop(bool forward) override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenNode> tween;
        std::function<void()> callback;
        bool passed = false;  // callbacks: fired on the way forward and not passed back since
    };
    void CheckEditable() const;
    void Place(Item item);
    // Moves the playhead, visiting items in time order going forward and in reverse going back,
    // so tweens of one property leave the value of the right item.
    void MoveHead(double to, bool silent);
    bool Visit(Item& item, double from, double to, bool silent);

    std::vector<Item> _items;
    double _head = 0;
    double _lastAt = 0;
};

}  // namespace engine::detail
