/*
 * Declares a widget that fills a container with stat cells made from one prefab. The template
 * supplies the prefab, the container and the icons through SetViews, Init fetches the services,
 * and Prepare starts the spawning, so views and services must be in place before Prepare.
 */
#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace parlor {

class IPrefabFactoryService;
class LevelProgressionDataProvider;
class StatCellWidget;

// The profile's three counters: first-try wins, games unlocked, levels complete.
class YourStatsWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* FirstTryWinsLabel = "First Try Wins";
    static constexpr const char* GamesUnlockedLabel = "Games Unlocked";
    static constexpr const char* LevelsCompleteLabel = "Levels Complete";

    struct Views {
        // One prefab serves all the counters; only icon, label and value differ between the cells.
        Prefab<StatCellWidget> StatCellPrefab;
        engine::Ref<engine::GameObject> Container;
        std::string FirstTryWinsIcon;  // sprites
        std::string GamesUnlockedIcon;
        std::string LevelsCompleteIcon;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    // Static so that no this pointer is carried across the waits; the widget is reached through
    // self alone.
    static engine::Task<void> SpawnCells(engine::Ref<YourStatsWidget> self);

    Views _views;
    // Init sets both services together, so SpawnCells tests only this one for null.
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
};

}  // namespace parlor
