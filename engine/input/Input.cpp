/*
 * Applies queued pointer, key and text events one at a time to the pointer and key maps, and
 * answers polling from those maps. A frame starts with BeginFrame, then takes the queue and
 * applies each event, as ApplyQueued does. A query made from a signal handler sees the state as of
 * the event being applied, since presses emit after their state is stored.
 */
#include "engine/input/Input.h"

namespace engine {

bool Input::IsPointerDown(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

Vector2 Input::PointerPosition(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() ? it->second.position : Vector2{};
}

std::vector<int> Input::PointersDown() const {
    std::vector<int> ids;
    for (auto& [id, p] : _pointers)
        if (p.down) ids.push_back(id);
    return ids;
}

std::vector<Input::Touch> Input::Touches() const {
    std::vector<Touch> touches;
    for (auto& [id, p] : _pointers) {
        if (!p.down) continue;
        // Began wins over Moved, so a finger pressed and dragged within one frame still reports
        // Began.
        const TouchPhase phase = p.began ? TouchPhase::Began : p.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        touches.push_back({id, phase, p.position});
    }
    return touches;
}

void Input::BeginFrame() {
    for (auto& [id, p] : _pointers) p.began = p.moved = false;
}

std::vector<Input::Event> Input::TakeQueued() {
    std::vector<Event> events;
    // The swap empties the queue before anything is applied, so an event injected by a signal
    // handler waits for the next take.
    events.swap(_queue);
    return events;
}

void Input::Apply(const Event& event) {
    if (event.type == Event::Type::Back) {
        _backPressed.Emit();
        return;
    }
    if (event.type == Event::Type::KeyDown) {
        // A held key repeats nothing: only its first press counts.
        if (_keysDown.insert(event.key).second) _keyPressed.Emit(event.key);
        return;
    }
    if (event.type == Event::Type::Text) {
        if (!event.text.empty()) _textTyped.Emit(event.text);
        return;
    }
    if (event.type == Event::Type::Erase) {
        _erasePressed.Emit();
        return;
    }
    if (event.type == Event::Type::KeyUp) {
        _keysDown.erase(event.key);
        return;
    }
    Pointer& p = _pointers[event.pointerId];
    // Compare before the position is overwritten below. A pointer that is up only hovers and is
    // not marked as moved.
    if (event.type == Event::Type::PointerMove && p.down && p.position != event.position) p.moved = true;
    p.position = event.position;
    if (event.type == Event::Type::PointerDown) p.down = p.began = true;
    if (event.type == Event::Type::PointerUp) p.down = false;
    if (event.type == Event::Type::PointerDown) {
        ++_pressCount;
        _lastPressedPointer = event.pointerId;
        _pointerPressed.Emit(event.pointerId, event.position);
    }
}

void Input::ApplyQueued() {
    BeginFrame();
    for (const Event& e : TakeQueued()) Apply(e);
}

}  // namespace engine
