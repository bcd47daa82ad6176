#pragma once

#include <string>
#include <vector>

#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace parlor::tablesort {

class TableSortAudioPresenter;

// A dispenser: it shows how many muffins it still holds as a number on its front and plays
// "Spawn" on each one it puts out, "Close" once empty. It takes no taps.
class SpawnerItemView : public TableSortItemViewBase {
public:
    static constexpr const char* SpawnTrigger = "Spawn";
    static constexpr const char* CloseTrigger = "Close";

    void Init(int count);
    void SetAudioPresenter() override;
    void UpdateText();
    // Nothing at 0 or below; otherwise one fewer, with its animation and sound.
    void OnSpawned();
    void MakeActive(bool active) override;
    void SetParticlesColors(std::vector<engine::Color> colors) override;

    int Count() const { return _count; }
    const std::string& CounterText() const { return _counterText; }
    const std::vector<std::string>& Triggers() const { return _triggers; }

    engine::Ref<engine::SpriteRenderer> _body;
    engine::Ref<engine::SpriteRenderer> _light;
    engine::Ref<engine::GameObject> _spawnContainer;
    engine::Ref<engine::WorldText> _counter;

private:
    void Trigger(const char* name);

    int _count = 0;
    std::string _counterText;
    std::vector<std::string> _triggers;
    TableSortAudioPresenter* _tableSortAudioPresenter = nullptr;
};

}  // namespace parlor::tablesort
