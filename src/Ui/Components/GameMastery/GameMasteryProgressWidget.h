#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

namespace engine {
class RecyclingScrollList;
}  // namespace engine

namespace parlor {

class MasteryBadgeWidget;
class MasteryDataProvider;
class MasteryProgressionConfig;

struct GameMasteryProgressWidgetParam {
    ::parlor::MiniGameType MiniGameType = ::parlor::MiniGameType::TableSort;
    const MasteryProgressionConfig* Config = nullptr;
};

// A mini-game's mastery track as a horizontal scroll list: a start cell, then one badge per rank
// after the first. It opens on the game's current badge.
class GameMasteryProgressWidget : public VTWidget<GameMasteryProgressWidgetParam>, public engine::IRecyclingScrollListDataSource {
public:
    using Param = GameMasteryProgressWidgetParam;

    struct Views {
        engine::Ref<engine::RecyclingScrollList> ProgressScroller;
        Prefab<> BadgeStartPrefab;
        Prefab<MasteryBadgeWidget> BadgeProgressPrefab;
        float StartBadgeWidth = 175;
        float ProgressScrollerPadding = 30;
        float BadgeProgressBarSize = 30;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(MiniGameType miniGameType, const MasteryProgressionConfig* config);
    engine::Task<void> Prepare() override;

    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::GameObject* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    static engine::Task<void> ShowCurrentBadge(engine::Ref<GameMasteryProgressWidget> self);

    Views _views;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    ContextBase* _context = nullptr;
    engine::Connection _cellInstantiated;
    bool _isListSourced = false;  // the list asks this widget for its cells
};

}  // namespace parlor
