#include "Game/Core/Views/TouchInput.h"

#include "engine/input/EventSystem.h"

namespace parlor {

int TouchInput::ActiveCount() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events ? static_cast<int>(events->GetInput().PointersDown().size()) : 0;
}

engine::Vector2 TouchInput::MainPointerPosition() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return {0, 0};
    const engine::Input& input = events->GetInput();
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

}  // namespace parlor
