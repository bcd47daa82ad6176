#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace parlor {

// Catches the drags over several scroll lists laid on top of each other and hands each one to
// every list that is active and enabled, so that they move as one.
class MultiScrollViewInputShield : public engine::Component,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    MultiScrollViewInputShield() { _receivesUpdates = false; }

    void SetScrollViews(std::vector<engine::Ref<engine::ScrollRect>> scrollViews) { _scrollViews = std::move(scrollViews); }
    const std::vector<engine::Ref<engine::ScrollRect>>& ScrollViews() const { return _scrollViews; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    using Handler = void (engine::ScrollRect::*)(engine::PointerEventData&);
    void Forward(engine::PointerEventData& data, Handler handler);

    std::vector<engine::Ref<engine::ScrollRect>> _scrollViews;
};

}  // namespace parlor
