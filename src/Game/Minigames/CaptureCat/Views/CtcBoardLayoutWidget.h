#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Levels/CtcOrientation.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragLayout.h"
#include "Game/Minigames/CaptureCat/Views/ICtcCatLayout.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tilemap;
struct TileLook;
}  // namespace engine

namespace parlor {
class CommandService;
class IAnalyticsService;
class IAudioService;
}  // namespace parlor

namespace parlor::capturecat {

class CaptureCatConfig;
class CaptureCatLevelData;
class CaptureCatModelContainer;
class CtcBlockInputHandler;
class CtcBlockModel;
class CtcBlockMovementCalculator;
class CtcBlockWidget;
class CtcCatBoxModel;
class CtcCatBoxSpawnController;
class CtcCatBoxWidget;
class CtcColorPalette;
class CtcCombinedChainsController;
class CtcTilePalette;
struct CtcBlock;

struct CtcBoardLayoutWidgetParam {
    std::shared_ptr<const CaptureCatLevelData> Level;
};

// The drawn board of one level: floor and wall tiles, a widget for every block, cat and cat box,
// the boxes' spawn controllers and the chains of combined blocks. It maps cells to the world for
// the other views, holds the one-drag-at-a-time lock and lights up the cats of the held colour.
// It draws the level's container as the set-up command built it, never one of its own.
class CtcBoardLayoutWidget : public VTWidget<CtcBoardLayoutWidgetParam>, public ICtcCatLayout, public ICtcDragLayout {
public:
    using Param = CtcBoardLayoutWidgetParam;
    using Cells = std::set<Vector2Int>;

    static constexpr const char* NoContainerError = "[CtcBoardLayout] The level has no board to draw; nothing is built.";
    static constexpr float ShakeSeconds = 2.0f;
    // Every cell of the floor's box, and a ring around it, carries an automation id, so a script
    // can press on a block's cell and drag it to the next.
    static constexpr const char* CellAutomationId = "CtcCell";
    static constexpr int CellAnchorMargin = 1;

    CtcBoardLayoutWidget();
    ~CtcBoardLayoutWidget() override;

    void Setup(std::shared_ptr<const CaptureCatLevelData> level);

    // The length of an axis-locked block's arrow: its shape's longest run along the axis, from
    // the catalog entry, or from the block's own cells when the catalog has none.
    static std::int32_t AxisLockArrowLength(const CtcBlockCatalog::BlockShapeEntry* entry, const std::vector<Vector2Int>& cells, CtcOrientation axis);

    // Cell centre, cell corner, the cell holding a world point, one cell's size.
    engine::Vector3 GetWorldPosition(Vector2Int cell) const;
    engine::Vector3 GetWorldPositionNoCellShift(Vector2Int cell) const;
    Vector2Int WorldToCell(engine::Vector3 world) const;
    float GetCellSize() const { return _cellSize; }
    bool IsFloorPosition(Vector2Int cell) const { return _floorPositions.contains(cell); }
    const Cells& GetFloorPositions() const { return _floorPositions; }
    const Cells& GetWallPositions() const { return _wallPositions; }
    const Cells& GetInnerSpacePositions() const { return _innerSpacePositions; }

    CtcBlockWidget* TryGetBlockWidgetById(std::int32_t id) const;
    CtcBlockWidget* TryGetBlockByModel(const CtcBlockModel* model) const;
    CtcCatWidget* TryGetCatById(std::int32_t id) const;
    CtcCatBoxWidget* GetCatBoxWidget(std::int32_t id) const;
    CtcCatBoxSpawnController* GetSpawnController(const CtcCatBoxModel* model) const;
    std::vector<CtcBlockWidget*> GetActiveBlockWidgets() const;
    std::vector<CtcCatWidget*> GetActiveCatWidgets() const;
    std::vector<CtcCatBoxWidget*> GetActiveCatBoxesWidgets() const;
    CtcCombinedChainsController* ChainsController() const { return _combinedChainsController.get(); }
    engine::Tilemap* Tilemap() const { return _tilemap.Get(); }
    // The wall tile each wall cell took, by palette name.
    const std::map<Vector2Int, std::string>& WallTiles() const { return _wallTiles; }

    const CtcBlockCatalog* BlockCatalog() const;
    const CtcColorPalette* ColorPalette() const;
    const CtcTilePalette* TilePalette() const;
    // The config's inner palette, or the main one when it has none.
    const CtcTilePalette* InnerTilePalette() const;
    const std::shared_ptr<CaptureCatModelContainer>& ModelContainer() const { return _modelContainer; }

    // The holder of the drag lock: the block widget whose drag holds it, null when free.
    CtcBlockWidget* DragLockHolder() const { return _activeDragHolder.Get(); }
    void SelectCatsOfColor(const CtcBlockWidget& holder, bool isSelected);
    void FinalizeAllSlidesOnTimeUp();
    void NotifyBlockStartingDestruction(const std::shared_ptr<CtcBlockModel>& model);
    void TryRemoveBlock(const std::shared_ptr<CtcBlockModel>& model);
    void StartShakeGameField();
    void StopShakeGameField();
    bool IsShaking() const { return _shakeTween.IsActive(); }

    // ICtcCatLayout
    engine::GameObject& LayoutObject() const override;
    std::shared_ptr<CtcBoardModel> BoardModel() const override;
    CtcCatWidget* TryRemoveCatWidget(const CtcCatModel& cat) override;
    void DestroyCatWidget(CtcCatWidget& widget) override;

    // ICtcDragLayout
    bool TryAcquireDragLock(const CtcDragCore& owner) override;
    void ReleaseDragLock(const CtcDragCore& owner) override;
    void DeselectAllBlocksExcept(const CtcDragCore& keep) override;
    void FinalizeGroupSlides(const CtcDragCore& keep, std::int32_t combinedGroupId) override;
    ICtcDragBlockView* TryGetBlockById(std::int32_t blockId) override;
    engine::Vector2 CellToWorld(Vector2Int cell) const override;
    Vector2Int WorldToCell(engine::Vector2 world) const override;
    float CellSize() const override { return _cellSize; }

    // Scene-set parts and tuning.
    engine::Vector3 _gridOrigin{0, 0, 0};
    float _cellSize = 1;
    float _captureOverlapThreshold = 0.5f;
    float _catBoxSpawnOverlapThreshold = 0.9f;
    engine::Vector3 _shakeStrength{1, 1, 1};
    std::int32_t _shakeVibrato = 10;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void GenerateBoard(const CaptureCatLevelData& level);
    void PaintTiles();
    void CreateCellAnchors();
    void CreateBlock(const CtcBlock& block, std::int32_t index);
    void ClearBoard();
    engine::GameObject& Container(engine::Ref<engine::GameObject>& kept, const char* name);
    CtcBlockWidget* HolderOf(const CtcDragCore& core) const;

    ContextBase* _context = nullptr;
    const CaptureCatConfig* _contextConfig = nullptr;
    CommandService* _commandService = nullptr;
    IAudioService* _audioService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    std::shared_ptr<CaptureCatModelContainer> _modelContainer;
    std::shared_ptr<CtcBlockMovementCalculator> _movementCalculator;
    engine::Ref<engine::Tilemap> _tilemap;
    engine::Ref<engine::GameObject> _blocksContainer;
    engine::Ref<engine::GameObject> _catsContainer;
    engine::Ref<engine::GameObject> _catBoxesContainer;
    engine::Ref<engine::GameObject> _cellAnchorsContainer;
    Cells _floorPositions;
    Cells _wallPositions;
    Cells _innerSpacePositions;
    std::map<Vector2Int, std::string> _wallTiles;
    std::vector<engine::Ref<CtcBlockWidget>> _activeBlocks;
    std::vector<engine::Ref<CtcCatWidget>> _activeCats;
    std::vector<engine::Ref<CtcCatBoxWidget>> _activeCatBoxes;
    std::map<std::int32_t, engine::Ref<CtcCatBoxWidget>> _catBoxWidgetLookup;
    std::map<std::int32_t, engine::Ref<CtcCatBoxSpawnController>> _catBoxSpawnControllers;
    std::unique_ptr<CtcCombinedChainsController> _combinedChainsController;
    engine::Ref<CtcBlockWidget> _activeDragHolder;
    engine::Tween _shakeTween;
    std::uint32_t _shakeCount = 0;
    // Where the board stood before the running shake moved it.
    engine::Vector3 _shakeHome;
};

}  // namespace parlor::capturecat
