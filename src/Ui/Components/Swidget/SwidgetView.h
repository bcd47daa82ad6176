#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

namespace engine {
class GameObject;
class RecyclingScrollList;
class RectTransform;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class CommandService;
class ContextBase;
class IAnalyticsService;
class IUiManagerService;
class LevelProgressionDataProvider;
class MinigameConfig;
class PlayableMiniGamesService;
class SafeAreaService;

// The game switcher of the in-level settings: one card per other unlocked mini-game that can be
// played (a game without its scene yet gets none), in the switcher's order, in a horizontal recycling scroll list it feeds. It slides up when shown and
// down when hidden; it stays inactive while it is locked (off in its config, too few levels won)
// or has no card. A card's tap opens that game's start popup while its scene preloads; play
// there ends the current level and starts the chosen game, closing undoes the preload.
class SwidgetView : public VTWidget<VoidType>, public engine::IRecyclingScrollListDataSource {
public:
    static constexpr const char* CardTemplateKey = "Widgets/SwidgetCard";
    static constexpr float HideSpeedMultiplier = 2.0f;
    static constexpr float BuildInDuration = 0.3f;
    static constexpr float BuildInStagger = 0.06f;
    static constexpr float SafeAreaFactor = 0.6f;

    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // The switcher with its list, in place on `root`.
    static SwidgetView& Build(engine::GameObject& root);

    struct Views {
        engine::Ref<engine::RecyclingScrollList> scrollList;
        std::string cardPrefab = CardTemplateKey;
        float cardWidth = 200;
        float slideOffsetY = 400;
        float showDuration = 0.3f;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup();
    engine::Task<void> Prepare() override;

    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::GameObject* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;

    // Null outside the cards.
    const MinigameConfig* GetEntryAtIndex(int index) const;
    int GetMinigameLevel(MiniGameType miniGameType) const;
    bool IsNewlyUnlockedMinigame(MiniGameType minigameType) const;
    const std::vector<const MinigameConfig*>& OrderedGames() const { return _orderedGames; }

    void Show(const std::string& screenId);
    void ShowInstant(const std::string& screenId);
    // Without cards it returns at once and never calls `onComplete`.
    void Hide(std::function<void()> onComplete = {});
    void OnCardClicked(int index);

    bool ShowGiveUpLifeOnStart() const { return _showGiveUpLifeOnStart; }
    void SetShowGiveUpLifeOnStart(bool value) { _showGiveUpLifeOnStart = value; }
    float OriginalY() const { return _originalY; }
    bool IsPositionCaptured() const { return _positionCaptured; }

protected:
    void Init(ContextBase& context) override;
    void OnShow() override;
    void OnParamsChanged() override {}

private:
    void BuildCards();
    void CapturePosition();
    // Stops the running slide and puts the switcher at its resting position, or deactivates it
    // and answers false when it must not show.
    bool PrepareShow();
    void ReportDisplayed(const std::string& screenId);
    void OnCardBecameVisible(engine::GameObject& card);
    static engine::Task<void> StartPopUpFlow(engine::Ref<ContextBase> scene, const MinigameConfig* config, bool showLoseLife);
    static engine::Task<void> UndoPreload(MiniGameType game);
    static engine::Task<void> PlayRun(engine::Ref<ContextBase> scene, MiniGameType game);

    Views _views;
    engine::Ref<engine::RectTransform> _rt;
    float _originalY = 0;
    bool _positionCaptured = false;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    CommandService* _commandService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    SafeAreaService* _safeAreaService = nullptr;
    PlayableMiniGamesService* _playableMiniGames = nullptr;
    bool _showGamesWithoutBoard = false;
    engine::Ref<ContextBase> _context;
    std::vector<const MinigameConfig*> _orderedGames;
    bool _playBuildInAnim = false;
    int _buildInAnimIndex = 0;
    bool _showGiveUpLifeOnStart = false;
    bool _isListSourced = false;
    engine::Connection _cellInstantiated;
};

}  // namespace parlor
