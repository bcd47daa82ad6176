/*
 * Gathers one board touch into an analytics record: pointer position from the current event
 * system, screen size from the main camera, the rest from the arguments. Either engine object may
 * be absent; its fields then keep the record's defaults.
 */
#include "Game/Core/Analytics/BoardTouchRecord.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"

namespace parlor {

GameElementTouched BoardTouchRecord::Build(engine::Engine& engine, std::int32_t touchNumber, GameElementTouched::Outcome outcome,
                                           std::string levelId, MiniGameType game, Vector2Int cell) {
    GameElementTouched record;
    record.TouchNumber = touchNumber;
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        const engine::Input& input = events->GetInput();
        const auto down = input.PointersDown();
        // The first pointer held down wins; with none down, as after a release, the mouse
        // pointer's position is used.
        const engine::Vector2 pointer = input.PointerPosition(down.empty() ? engine::Input::MousePointer : down.front());
        record.ScreenX = pointer.x;
        record.ScreenY = pointer.y;
    }
    if (engine::Camera* camera = engine::Camera::Main(engine)) {
        record.ScreenW = static_cast<std::int32_t>(camera->ScreenSize().x);
        record.ScreenH = static_cast<std::int32_t>(camera->ScreenSize().y);
    }
    record.OutcomeValue = outcome;
    record.LevelId = std::move(levelId);
    record.Gameplay = game;
    record.CellX = cell.x;
    record.CellY = cell.y;
    return record;
}

}  // namespace parlor
