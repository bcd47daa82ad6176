/*
 * Answers questions about fingers and presses by asking the engine's current event system afresh
 * on each call; nothing is stored here. Without an event system the answers are zero, false, an
 * empty list or (0, 0).
 */
#include "Game/Core/Views/TouchInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"

namespace parlor {

namespace {

// Whether the UI hit is a button or inside one: such a press is the button's, not the board's.
bool HitsButton(const engine::RaycastResult& hit) {
    if (!hit.isUi) return false;
    // Climbs from the hit object to the root, since a press on a button's label hits the label and
    // the button is found only at its parent. A null parent ends the climb.
    for (engine::GameObject* object = hit.gameObject.Get(); object;
         object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
        if (object->GetComponent<engine::Button>()) return true;
    return false;
}

}  // namespace

int TouchInput::ActiveCount() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events ? static_cast<int>(events->GetInput().PointersDown().size()) : 0;
}

std::vector<TouchInput::Touch> TouchInput::Touches() {
    std::vector<Touch> touches;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return touches;
    for (const engine::Input::Touch& touch : events->GetInput().Touches()) {
        const engine::PointerEventData* pointer = events->Pointer(touch.pointerId);
        // A touch without pointer data counts as not over the UI. This reads what lies under the
        // finger now, so a finger that slid off a button gives false here while LastPressOnButton
        // still gives true.
        touches.push_back({touch.pointerId, touch.phase, touch.position, pointer && HitsButton(pointer->pointerCurrentRaycast)});
    }
    return touches;
}

engine::Vector2 TouchInput::MainPointerPosition() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return {0, 0};
    const engine::Input& input = events->GetInput();
    // Taking the front as the lowest id relies on the engine listing the pointers in ascending
    // order.
    const auto down = input.PointersDown();
    return down.empty() ? engine::Vector2{0, 0} : input.PointerPosition(down.front());
}

unsigned long TouchInput::PressCount() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events ? events->GetInput().PressCount() : 0;
}

engine::Vector2 TouchInput::LastPressedPosition() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return {0, 0};
    const engine::Input& input = events->GetInput();
    return input.PointerPosition(input.LastPressedPointer());
}

bool TouchInput::LastPressOnButton() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    const engine::PointerEventData* pointer = events->Pointer(events->GetInput().LastPressedPointer());
    // What the press hit, kept after the release (a click forgets its handler once handled).
    return pointer && HitsButton(pointer->pointerPressRaycast);
}

}  // namespace parlor
