/*
 * Relays begin, drag and end events to the scroll views through one shared loop, which takes the
 * ScrollRect method to call as a member pointer.
 */
#include "Ui/Components/StarGallery/MultiScrollViewInputShield.h"

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace parlor {

void MultiScrollViewInputShield::Forward(engine::PointerEventData& data, Handler handler) {
    // Liveness is tested anew for each event, so a list disabled in mid-drag gets no further
    // calls.
    for (const engine::Ref<engine::ScrollRect>& view : _scrollViews)
        if (engine::ScrollRect* scroll = view.Get(); scroll && scroll->IsActiveAndEnabled()) (scroll->*handler)(data);
}

void MultiScrollViewInputShield::OnBeginDrag(engine::PointerEventData& data) { Forward(data, &engine::ScrollRect::OnBeginDrag); }

void MultiScrollViewInputShield::OnDrag(engine::PointerEventData& data) { Forward(data, &engine::ScrollRect::OnDrag); }

void MultiScrollViewInputShield::OnEndDrag(engine::PointerEventData& data) { Forward(data, &engine::ScrollRect::OnEndDrag); }

}  // namespace parlor
