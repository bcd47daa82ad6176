#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/Widgets/PlatformWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodWidget.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Services/AnalyticsService/LevelClickType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {
class CameraManager;
class ConfigService;
class IAnalyticsService;
class IPrefabFactoryService;
}  // namespace parlor

namespace parlor::columnsort {
class ColumnSortBackgroundManager;
class ColumnSortFrameManager;
class ColumnSortLayoutConfig;
}  // namespace parlor::columnsort

namespace parlor::columnsortext {

class ColumnSortExtGameManager;
class ColumnSortExtGameTutorialWidget;
class ColumnSortExtModelContainer;
class ColumnSortExtTutorialWidget;

// The board of the extended column sort: column sort's platforms from the level's layout with a
// rod widget per rod and its pieces row by row; the first tap on a rod lifts its top run and shows
// where it may go, a second one puts it back or runs the move command, whose results the rods
// play (the flight, the completed rod's glass, the veils that lift); a won level is ended through
// its command and handed to the game manager once the board has settled. It changes no model.
class ColumnSortExtGameWidget : public GameWidgetBase<VoidType> {
public:
    static constexpr int NoSelectedRod = -1;
    // Seconds between two rows of pieces as the board fills.
    static constexpr float RowDelay = 0.05f;
    // Frames after the last landing before the win is handed over.
    static constexpr int WinDelayFrames = 10;

    void Setup() { SetParams(std::make_shared<VoidType>()); }

    engine::Task<void> Prepare() override;

    // The tap entry point of every rod.
    void OnRodClicked(RodWidget& rod);
    int SelectedRodIndex() const { return _selectedRod; }
    RodWidget* GetRodWidget(int index) const;
    const std::vector<engine::Ref<RodWidget>>& RodWidgets() const { return _rodWidgets; }
    const std::vector<engine::Ref<PlatformWidget>>& PlatformWidgets() const { return _platformWidgets; }
    // Whether taps reach the board: from the level's start on.
    bool AcceptsTaps() const { return _clicksBound; }

    // Set by the object template.
    Prefab<RodWidget> _rodPrefab;
    Prefab<PlatformWidget> _platformPrefab;
    engine::Ref<engine::GameObject> _rodsParent;
    engine::Ref<ColumnSortExtGameTutorialWidget> _gameTutorialWidget;

protected:
    void InitInternal() override;
    void OnShow() override;
    void OnParamsChanged() override {}

private:
    engine::Task<void> LoadKindSprites();
    // Lifts the rod's run and shows its targets; false when nothing can be lifted.
    bool Select(int index, int& runLength);
    void Deselect();
    void ExecuteMove(int from, int to);
    engine::Task<void> PlayMove(MoveRodItemCommand::Result result, CommandContext context);
    // The flight of the moved items; the seconds until the board has settled.
    float AnimateMove(const MoveRodItemCommand::Result& result);
    void HideHints();
    void ReportItemClick(int index, bool moved, LevelClickType type);
    void TrackTouch(int index, GameElementTouched::Outcome outcome);

    ColumnSortExtModelContainer* _modelContainer = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    ConfigService* _configs = nullptr;
    ColumnSortExtGameManager* _gameManager = nullptr;
    ColumnSortExtTutorialWidget* _tutorialWidget = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    CameraManager* _cameraManager = nullptr;
    columnsort::ColumnSortLayoutConfig* _layoutConfig = nullptr;
    columnsort::ColumnSortBackgroundManager* _background = nullptr;
    columnsort::ColumnSortFrameManager* _frame = nullptr;

    std::vector<engine::Ref<PlatformWidget>> _platformWidgets;
    std::vector<engine::Ref<RodWidget>> _rodWidgets;
    // The sprites of every kind on the board, by its GUID, for the hint pieces.
    std::map<std::string, columnsort::RodItemSprites> _kindSprites;
    std::vector<engine::Connection> _clicks;
    int _selectedRod = NoSelectedRod;
    bool _clicksBound = false;
    int _touchNumber = 0;
};

}  // namespace parlor::columnsortext
