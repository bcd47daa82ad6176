/*
 * Builds the playable board of a level out of tiles, cell anchors, blocks, cats, cat boxes and
 * chains, and answers questions about it while it is played. New params clear the old board and
 * generate the next one, pairing the level's data with the models that the current container
 * holds. After that the lists of live widgets are the shared state: lookups, the drag lock, colour
 * selection and removal all go through them. Cells map to world positions through the board's own
 * position, the grid origin and the cell size, which the tilemap shares.
 */
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Contexts/ContextBase.h"
#include "Utilities/Logging/ELog.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Configs/CtcColorPalette.h"
#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockShapeMatcher.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Utils/CtcWallPatternMatcher.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainsController.h"
#include "Game/Minigames/CaptureCat/Views/CtcTileLooks.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Tilemap.h"

namespace parlor::capturecat {

namespace {

// A sprite reference the board can draw at once: an unset one gives none.
std::string BoardSpriteKeyOf(const VTSpriteReference& reference) {
    return AbstractVTAssetReference::IsNullEquivalent(&reference) ? std::string{} : reference.ToStringId();
}

// The shipped gradient picture of the colour, for a palette that names none.
std::optional<std::string> BoardGradientMapFor(const CtcColorPalette* palette, CtcColor color) {
    // A palette entry that yields an empty key falls through to the shipped name, just as a
    // missing palette or a missing entry does.
    if (palette)
        if (const VTSpriteReference* map = palette->GetGradientMap(color))
            if (std::string key = BoardSpriteKeyOf(*map); !key.empty()) return key;
    std::string name(CtcColorName(color));
    // A colour without a name gets no gradient at all, which leaves the renderers' material values
    // alone. A colour named Red would give ctc_gradient_red.
    if (name.empty()) return std::nullopt;
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "ctc_gradient_" + name;
}

// Templates are drawn one unit a cell.
void BoardScaleToCell(engine::Transform& transform, float cellSize) {
    // Multiplies the scale the template came with, so it may run only once on each new object. A
    // template at 0.8 on cells of 1.5 ends at 1.2; depth is left as it was.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({scale.x * cellSize, scale.y * cellSize, scale.z});
}

// The level the set-up command stored; null before one.
std::shared_ptr<CaptureCatModelContainer> BoardCurrentContainer(ContextBase& context) {
    auto* containers = context.TryGetService<IModelContainerService>();
    return containers ? containers->GetContainer<CaptureCatModelContainer>() : nullptr;
}

}  // namespace

CtcBoardLayoutWidget::CtcBoardLayoutWidget() { _receivesUpdates = false; }

// Defined here, where the chain controller's full type is known, since the unique_ptr that holds
// it needs that type to delete it.
CtcBoardLayoutWidget::~CtcBoardLayoutWidget() = default;

void CtcBoardLayoutWidget::Setup(std::shared_ptr<const CaptureCatLevelData> level) {
    auto param = std::make_shared<Param>();
    param->Level = std::move(level);
    SetParams(std::move(param));
}

void CtcBoardLayoutWidget::Init(ContextBase& context) {
    // The context is borrowed and used again whenever a board is generated, so it has to outlive
    // this widget.
    _context = &context;
    _modelContainer = BoardCurrentContainer(context);
    _contextConfig = context.TryGetService<CaptureCatConfig>();
    _commandService = context.TryGetService<CommandService>();
    _audioService = context.TryGetService<IAudioService>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    // One calculator is shared by the input handlers of all the blocks; CreateBlock hands it on.
    _movementCalculator = std::make_shared<CtcBlockMovementCalculator>(_captureOverlapThreshold);
}

void CtcBoardLayoutWidget::OnParamsChanged() {
    // Clearing comes first because GenerateBoard only adds to the sets and lists. Params without a
    // level therefore leave an empty board.
    ClearBoard();
    if (Params() && Params()->Level) GenerateBoard(*Params()->Level);
}

void CtcBoardLayoutWidget::GenerateBoard(const CaptureCatLevelData& level) {
    // The container is resolved again: the set-up command of a retried level replaces it.
    if (_context) _modelContainer = BoardCurrentContainer(*_context);
    // Tested before anything is painted or created, so a failure leaves the board as empty as
    // ClearBoard made it. The code below relies on both pointers being set.
    if (!_modelContainer || !_modelContainer->Board) {
        // A board of our own would take moves that no command and no win check ever sees.
        ELog::LogError(NoContainerError);
        return;
    }
    for (const auto& floor : level.Floors) _floorPositions.insert(floor.Position);
    // Walls and inner spaces are worked out from the floor cells, and PaintTiles reads all three
    // sets, so this order has to stay.
    _wallPositions = CtcWallPatternMatcher::ComputeWallPositions(_floorPositions);
    _innerSpacePositions = CtcWallPatternMatcher::ComputeInnerSpacePositions(_floorPositions);
    PaintTiles();
    CreateCellAnchors();

    // A block's place in the level is also its model id: CreateBlock looks the model up by this
    // index.
    for (std::size_t i = 0; i < level.Blocks.size(); ++i) CreateBlock(level.Blocks[i], static_cast<std::int32_t>(i));

    const std::int32_t height = level.Height();
    const auto& board = *_modelContainer->Board;
    engine::TemplateRegistry& templates = GetEngine().Templates();
    // Level entry i supplies the position and model i supplies the state, so both lists must keep
    // the same order. The loop stops at the shorter one. An entry whose template fails is skipped,
    // so places in _activeCats need not match the level's; later lookups go by model id instead.
    for (std::size_t i = 0; i < level.Cats.size() && i < board.Cats().size(); ++i) {
        engine::GameObject* object = templates.Instantiate(CtcCatWidget::TemplateKey, &Container(_catsContainer, "Cats"));
        auto* cat = object ? object->GetComponent<CtcCatWidget>() : nullptr;
        if (!cat) continue;
        object->GetTransform().SetPosition(GetWorldPosition(level.Cats[i].Position));
        BoardScaleToCell(object->GetTransform(), _cellSize);
        if (_context) cat->InitAbstract(*_context);
        cat->Setup(board.Cats()[i], true, height);
        _activeCats.emplace_back(cat);
    }
    for (std::size_t i = 0; i < level.CatBoxes.size() && i < board.CatBoxes().size(); ++i) {
        engine::GameObject* object = templates.Instantiate(CtcCatBoxWidget::TemplateKey, &Container(_catBoxesContainer, "CatBoxes"));
        auto* box = object ? object->GetComponent<CtcCatBoxWidget>() : nullptr;
        if (!box) continue;
        object->GetTransform().SetPosition(GetWorldPosition(level.CatBoxes[i].Position));
        BoardScaleToCell(object->GetTransform(), _cellSize);
        if (_context) box->InitAbstract(*_context);
        const auto& model = board.CatBoxes()[i];
        box->Setup(model, height);
        auto* spawner = object->AddComponent<CtcCatBoxSpawnController>();
        // The spawner gets callbacks rather than a copied list, so it sees the blocks and the
        // board's position as they are at each call. They capture this board, and ClearBoard
        // destroys the boxes that carry them.
        spawner->Initialize(
            _commandService, *this, *box, model, [this] { return GetActiveBlockWidgets(); }, [this](Vector2Int cell) { return GetWorldPosition(cell); },
            _cellSize, _catBoxSpawnOverlapThreshold);
        _catBoxWidgetLookup[model->Id] = box;
        _catBoxSpawnControllers[model->Id] = spawner;
        _activeCatBoxes.emplace_back(box);
    }

    const std::string chainTemplate = _contextConfig ? _contextConfig->CombinedBlockChainPrefab().ToStringId() : std::string{};
    // Chains are optional: with no config, an unset reference or an unregistered template no
    // controller is made, and the methods that use it test for null.
    if (_contextConfig && !AbstractVTAssetReference::IsNullEquivalent(&_contextConfig->CombinedBlockChainPrefab()) && templates.Has(chainTemplate)) {
        _combinedChainsController = std::make_unique<CtcCombinedChainsController>(
            chainTemplate, [this](Vector2Int cell) { return GetWorldPosition(cell); }, [this](std::int32_t id) { return TryGetBlockWidgetById(id); },
            _modelContainer->Board, Container(_blocksContainer, "Blocks"), _contextConfig->ChainsPerCellEdge(), _contextConfig->ChainsCellEdgePadding());
        // Has to come after the blocks are created, because the controller finds their widgets by
        // id through _activeBlocks.
        _combinedChainsController->BuildForAllGroups();
    }
}

void CtcBoardLayoutWidget::PaintTiles() {
    // The tilemap is made once and kept across levels; ClearBoard only empties it. Its origin and
    // cell size are set again on every paint.
    if (!_tilemap) {
        engine::GameObject* object = GetGameObject().CreateChild("Tilemap");
        _tilemap = object->AddComponent<engine::Tilemap>();
        _tilemap->SetOrderInLayer(CtcTileLooks::OrderInLayer);
    }
    engine::Tilemap& map = *_tilemap;
    map.GetTransform().SetLocalPosition(_gridOrigin);
    map.SetCellSize({_cellSize, _cellSize});
    const CtcTilePalette* main = TilePalette();
    const CtcTilePalette* inner = InnerTilePalette();
    for (const Vector2Int cell : _floorPositions) map.SetTile(cell.x, cell.y, CtcTileLooks::Look(main, "Floor", false, cell));
    for (const Vector2Int cell : _wallPositions) {
        const bool isInner = _innerSpacePositions.contains(cell);
        // The wall's picture follows from which of its neighbours are floor. Where the matcher
        // names no tile, nothing is painted and _wallTiles gets no entry, so a cell in
        // _wallPositions may be missing there.
        const std::uint8_t mask = CtcWallPatternMatcher::ComputeNeighborMask(cell, _floorPositions);
        const std::string_view tile = CtcWallPatternMatcher::SelectTile(mask, cell, &_wallPositions, &_floorPositions);
        if (tile.empty()) continue;
        _wallTiles[cell] = std::string(tile);
        map.SetTile(cell.x, cell.y, CtcTileLooks::Look(isInner ? inner : main, tile, isInner, cell));
    }
}

void CtcBoardLayoutWidget::CreateCellAnchors() {
    // The bounds below start from the first floor cell, and reading that from an empty set would
    // be undefined.
    if (_floorPositions.empty()) return;
    // Starting from a real cell rather than from zero keeps the bounds right for floors that lie
    // wholly in negative or in high coordinates.
    Vector2Int low = *_floorPositions.begin(), high = low;
    for (const Vector2Int cell : _floorPositions) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    engine::GameObject& cells = Container(_cellAnchorsContainer, "Cells");
    // Covers the whole bounding rectangle and a margin round it, not just the floor. A floor 4
    // wide and 3 high with a margin of 1 would give 6 by 5, or 30 anchors.
    for (int y = low.y - CellAnchorMargin; y <= high.y + CellAnchorMargin; ++y)
        for (int x = low.x - CellAnchorMargin; x <= high.x + CellAnchorMargin; ++x) {
            engine::GameObject* anchor = cells.CreateChild("Cell");
            anchor->GetTransform().SetPosition(GetWorldPosition({x, y}));
            // Cell (2, -1) gets the sub id 2.-1, so each anchor can be told apart by its
            // coordinates.
            anchor->AddComponent<AutomatedInteractionId>(CellAutomationId)->SetRuntimeSubId(std::to_string(x) + "." + std::to_string(y));
        }
}

void CtcBoardLayoutWidget::CreateBlock(const CtcBlock& block, std::int32_t index) {
    const CtcBlockCatalog* catalog = BlockCatalog();
    CtcBlockCatalog::BlockShapeEntry entry;
    const bool known = catalog && CtcBlockShapeMatcher::TryIdentifyShape(block.Cells, *catalog, entry);
    if (!known) {
        // Drops whatever the failed match may have written. The block is still created: its empty
        // sprite references give empty keys, and the widget then draws the body cell by cell.
        entry = {};
        ELog::LogError("[CtcBoardLayout] No shape found for block " + std::to_string(index) + " with " + std::to_string(block.Cells.size()) +
                       " cells. " + "Verify the block catalog contains a matching shape entry.");
    }
    const auto model = _modelContainer->Board->GetBlockById(index);
    if (!model) return;
    engine::GameObject* object = GetEngine().Templates().Instantiate(CtcBlockWidget::TemplateKey, &Container(_blocksContainer, "Blocks"));
    auto* widget = object ? object->GetComponent<CtcBlockWidget>() : nullptr;
    if (!widget) return;
    // Blocks are not scaled here as cats and boxes are; the widget is given the cell size and the
    // mapping instead.
    widget->SetBoardMapping([this](Vector2Int cell) { return GetWorldPosition(cell); }, _cellSize);
    const auto [min, max] = CtcCellUtils::GetBounds(block.Cells);
    const engine::Vector3 corner = GetWorldPosition(min);
    // Despite its name, corner is the centre of the lowest cell, so half the span between the
    // outer cells leads to the middle of the block. For cells x 2 to 4 of size 1, the first centre
    // is at 2.5 and the block goes to 3.5.
    object->GetTransform().SetPosition(
        {corner.x + _cellSize * static_cast<float>(max.x - min.x) / 2, corner.y + _cellSize * static_cast<float>(max.y - min.y) / 2, corner.z});

    std::optional<std::string> arrow;
    // Only a block locked to an axis gets an arrow. With no catalog, or no picture for this
    // length, the widget's default arrow sprite is used, so a locked block is still marked.
    if (const auto axis = model->LockedAxis()) {
        const std::int32_t length = AxisLockArrowLength(known ? &entry : nullptr, block.Cells, *axis);
        const std::string key = catalog ? BoardSpriteKeyOf(catalog->GetArrowSprite(length)) : std::string{};
        arrow = key.empty() ? std::string(CtcBlockWidget::ArrowSprite) : key;
    }
    if (_context) widget->InitAbstract(*_context);
    widget->Setup(model, BoardSpriteKeyOf(entry.Sprite), BoardSpriteKeyOf(entry.OutlineSprite), arrow, BoardGradientMapFor(ColorPalette(), block.Color), block.Cells,
                  block.Capacity);
    // Nothing here waits for the preparation, so the steps below must not count on it having
    // finished.
    widget->Prepare().Forget();
    if (CtcBlockInputHandler* input = widget->InputHandler())
        input->Initialize({this, _commandService, _audioService, _analyticsService, _movementCalculator, _modelContainer});
    widget->ConfigureMaskRange(index);
    widget->InitializeAnimationControllers(*this);
    // Joining the list makes the block visible to the lookups, the drag lock and ClearBoard, so it
    // happens once the set-up calls above have been made.
    _activeBlocks.emplace_back(widget);
}

std::int32_t CtcBoardLayoutWidget::AxisLockArrowLength(const CtcBlockCatalog::BlockShapeEntry* entry, const std::vector<Vector2Int>& cells,
                                                      CtcOrientation axis) {
    // A shape the catalog lacks has no entry to read: its own cells stand in.
    const std::vector<Vector2Int> local = entry ? entry->Cells() : CtcBlockShapeMatcher::NormalizeCells(cells);
    return CtcCellUtils::GetLongestAxisLineLength(local, axis);
}

void CtcBoardLayoutWidget::ClearBoard() {
    if (_tilemap) _tilemap->ClearAllTiles();
    _floorPositions.clear();
    _wallPositions.clear();
    _innerSpacePositions.clear();
    _wallTiles.clear();
    // The controller reaches the blocks through _activeBlocks, so it is cleared while that list is
    // still filled.
    if (_combinedChainsController) _combinedChainsController->Clear();
    _combinedChainsController.reset();
    engine::Engine& engine = GetEngine();
    if (_cellAnchorsContainer) engine.Destroy(_cellAnchorsContainer.Get());
    _cellAnchorsContainer.Reset();
    // The lists hold references that test false once their object has gone, which is why each is
    // checked before it is destroyed.
    for (auto& block : _activeBlocks)
        if (block) engine.Destroy(&block->GetGameObject());
    for (auto& cat : _activeCats)
        if (cat) engine.Destroy(&cat->GetGameObject());
    for (auto& box : _activeCatBoxes)
        if (box) engine.Destroy(&box->GetGameObject());
    _activeBlocks.clear();
    _activeCats.clear();
    _activeCatBoxes.clear();
    _catBoxWidgetLookup.clear();
    _catBoxSpawnControllers.clear();
    // Dropped without the deselecting that ReleaseDragLock does, since the cats it would shrink
    // are being destroyed as well.
    _activeDragHolder = nullptr;
}

engine::GameObject& CtcBoardLayoutWidget::Container(engine::Ref<engine::GameObject>& kept, const char* name) {
    // Made on first use and then kept, so new levels fill the same parent. If the kept object has
    // gone, a new one takes its place.
    if (!kept) kept = GetGameObject().CreateChild(name);
    return *kept;
}

engine::Vector3 CtcBoardLayoutWidget::GetWorldPositionNoCellShift(Vector2Int cell) const {
    // Only the board's position is taken into account, so the result matches the tilemap as long
    // as the board object is neither scaled nor rotated. While the board shakes, the jitter is
    // part of the result.
    const engine::Vector3 board = GetTransform().Position();
    return {board.x + _gridOrigin.x + static_cast<float>(cell.x) * _cellSize, board.y + _gridOrigin.y + static_cast<float>(cell.y) * _cellSize,
            board.z + _gridOrigin.z};
}

engine::Vector3 CtcBoardLayoutWidget::GetWorldPosition(Vector2Int cell) const {
    const engine::Vector3 corner = GetWorldPositionNoCellShift(cell);
    // The grid has no depth: its cells' centres lie on its plane.
    return {corner.x + _cellSize / 2, corner.y + _cellSize / 2, corner.z};
}

Vector2Int CtcBoardLayoutWidget::WorldToCell(engine::Vector3 world) const {
    const engine::Vector3 origin = GetWorldPositionNoCellShift({0, 0});
    // Floor is needed rather than a plain cast, which rounds towards zero: with unit cells and the
    // origin at 0, x = -0.3 belongs to cell -1, but a cast would give 0. The cell size must not be
    // zero.
    return {static_cast<int>(std::floor((world.x - origin.x) / _cellSize)), static_cast<int>(std::floor((world.y - origin.y) / _cellSize))};
}

engine::Vector2 CtcBoardLayoutWidget::CellToWorld(Vector2Int cell) const {
    const engine::Vector3 at = GetWorldPosition(cell);
    return {at.x, at.y};
}

Vector2Int CtcBoardLayoutWidget::WorldToCell(engine::Vector2 world) const { return WorldToCell(engine::Vector3{world.x, world.y, 0}); }

CtcBlockWidget* CtcBoardLayoutWidget::TryGetBlockWidgetById(std::int32_t id) const {
    for (const auto& block : _activeBlocks)
        if (block && block->Id() == id) return block.Get();
    return nullptr;
}

CtcBlockWidget* CtcBoardLayoutWidget::TryGetBlockByModel(const CtcBlockModel* model) const {
    return model ? TryGetBlockWidgetById(model->Id) : nullptr;
}

ICtcDragBlockView* CtcBoardLayoutWidget::TryGetBlockById(std::int32_t blockId) { return TryGetBlockWidgetById(blockId); }

CtcCatWidget* CtcBoardLayoutWidget::TryGetCatById(std::int32_t id) const {
    for (const auto& cat : _activeCats)
        if (cat && cat->Model() && cat->Model()->Id == id) return cat.Get();
    return nullptr;
}

CtcCatBoxWidget* CtcBoardLayoutWidget::GetCatBoxWidget(std::int32_t id) const {
    const auto found = _catBoxWidgetLookup.find(id);
    return found == _catBoxWidgetLookup.end() ? nullptr : found->second.Get();
}

CtcCatBoxSpawnController* CtcBoardLayoutWidget::GetSpawnController(const CtcCatBoxModel* model) const {
    if (!model) return nullptr;
    const auto found = _catBoxSpawnControllers.find(model->Id);
    return found == _catBoxSpawnControllers.end() ? nullptr : found->second.Get();
}

std::vector<CtcBlockWidget*> CtcBoardLayoutWidget::GetActiveBlockWidgets() const {
    std::vector<CtcBlockWidget*> live;
    for (const auto& block : _activeBlocks)
        if (block && !block->GetGameObject().IsDestroyRequested()) live.push_back(block.Get());
    return live;
}

std::vector<CtcCatWidget*> CtcBoardLayoutWidget::GetActiveCatWidgets() const {
    std::vector<CtcCatWidget*> live;
    for (const auto& cat : _activeCats)
        if (cat) live.push_back(cat.Get());
    return live;
}

std::vector<CtcCatBoxWidget*> CtcBoardLayoutWidget::GetActiveCatBoxesWidgets() const {
    std::vector<CtcCatBoxWidget*> live;
    for (const auto& box : _activeCatBoxes)
        if (box) live.push_back(box.Get());
    return live;
}

const CtcBlockCatalog* CtcBoardLayoutWidget::BlockCatalog() const { return _contextConfig ? _contextConfig->BlockCatalog() : nullptr; }
const CtcColorPalette* CtcBoardLayoutWidget::ColorPalette() const { return _contextConfig ? _contextConfig->ColorPalette() : nullptr; }
const CtcTilePalette* CtcBoardLayoutWidget::TilePalette() const { return _contextConfig ? _contextConfig->TilePalette() : nullptr; }
const CtcTilePalette* CtcBoardLayoutWidget::InnerTilePalette() const {
    const CtcTilePalette* inner = _contextConfig ? _contextConfig->InnerTilePalette() : nullptr;
    return inner ? inner : TilePalette();
}

CtcBlockWidget* CtcBoardLayoutWidget::HolderOf(const CtcDragCore& core) const {
    // A drag core is recognised by its address, so each block's own core identifies it. The result
    // is null for a core whose block is no longer in the list.
    for (const auto& block : _activeBlocks)
        if (block && block->InputHandler() && &block->InputHandler()->Core() == &core) return block.Get();
    return nullptr;
}

bool CtcBoardLayoutWidget::TryAcquireDragLock(const CtcDragCore& owner) {
    // Only one block can be dragged at a time. If A holds the lock, B is refused, while A asking
    // again succeeds because holder and claimant are the same.
    CtcBlockWidget* claimant = HolderOf(owner);
    // A holder whose block has gone no longer blocks.
    if (CtcBlockWidget* holder = _activeDragHolder.Get(); holder && !holder->GetGameObject().IsDestroyRequested() && holder != claimant) return false;
    if (!claimant) return false;
    _activeDragHolder = claimant;
    SelectCatsOfColor(*claimant, true);
    return true;
}

void CtcBoardLayoutWidget::ReleaseDragLock(const CtcDragCore& owner) {
    CtcBlockWidget* holder = _activeDragHolder.Get();
    // Only the current holder can release. A late call from another block is ignored; otherwise it
    // would free a lock that is still in use.
    if (!holder || HolderOf(owner) != holder) return;
    _activeDragHolder = nullptr;
    SelectCatsOfColor(*holder, false);
}

void CtcBoardLayoutWidget::SelectCatsOfColor(const CtcBlockWidget& holder, bool isSelected) {
    const auto model = holder.Model();
    if (!model) return;
    // Cats that are captured or on their way there keep their size. This also holds on release, so
    // a cat whose capture began during the drag is passed over then. Null is accepted because a
    // cat reference may be empty and a box may have no next cat.
    const auto free = [&](const CtcCatWidget* cat) {
        const auto catModel = cat ? cat->Model() : nullptr;
        return catModel && catModel->Color == model->Color && catModel->State() != CtcCatState::BeingCaptured &&
               catModel->State() != CtcCatState::Captured;
    };
    for (const auto& cat : _activeCats)
        if (free(cat.Get())) cat->Enlarge(isSelected);
    // Of the cats in a box only the next one is enlarged.
    for (const auto& box : _activeCatBoxes)
        if (box)
            if (CtcCatWidget* next = box->TryGetNextCat(); free(next)) next->Enlarge(isSelected);
}

void CtcBoardLayoutWidget::DeselectAllBlocksExcept(const CtcDragCore& keep) {
    // The loop walks _activeBlocks itself, so a handler called from it must not add or remove
    // blocks on the spot. The same goes for the two methods below.
    for (const auto& block : _activeBlocks)
        if (block && block->InputHandler() && &block->InputHandler()->Core() != &keep) block->InputHandler()->DeselectIfActive();
}

void CtcBoardLayoutWidget::FinalizeGroupSlides(const CtcDragCore& keep, std::int32_t combinedGroupId) {
    // Group ids start at 1. Without this test, blocks that belong to no group but share an id such
    // as 0 would be treated as one group.
    if (combinedGroupId < 1) return;
    for (const auto& block : _activeBlocks)
        if (block && block->InputHandler() && &block->InputHandler()->Core() != &keep && block->Model() &&
            block->Model()->CombinedGroupId() == combinedGroupId)
            block->InputHandler()->FinalizeSlideIfActive();
}

void CtcBoardLayoutWidget::FinalizeAllSlidesOnTimeUp() {
    for (const auto& block : _activeBlocks)
        if (block && block->InputHandler()) block->InputHandler()->ForceFinalizeOnTimeUp();
}

void CtcBoardLayoutWidget::NotifyBlockStartingDestruction(const std::shared_ptr<CtcBlockModel>& model) {
    if (_combinedChainsController) _combinedChainsController->NotifyBlockStartingDestruction(model);
}

// Takes the block out of the list but does not destroy its object; from then on lookups and the
// drag lock no longer find it. The chains are updated even when the block was not listed.
void CtcBoardLayoutWidget::TryRemoveBlock(const std::shared_ptr<CtcBlockModel>& model) {
    if (!model) return;
    const auto found = std::find_if(_activeBlocks.begin(), _activeBlocks.end(), [&](const auto& block) { return block && block->Model() == model; });
    if (found != _activeBlocks.end()) _activeBlocks.erase(found);
    if (_combinedChainsController) {
        _combinedChainsController->RemoveChainsInvolving(model);
        _combinedChainsController->RebucketChainsByOwners();
    }
}

void CtcBoardLayoutWidget::StartShakeGameField() {
    // A shake over a running one jitters round the first one's home, not round a jittered place.
    if (!_shakeTween.IsActive()) _shakeHome = GetTransform().Position();
    _shakeTween.Kill(false);
    const engine::Vector3 home = _shakeHome;
    const engine::Vector3 strength = _shakeStrength;
    // At least one step a second: with 0 the step number would stay 0, and the board would move
    // only at the start and the end.
    const float vibrato = static_cast<float>(std::max(1, _shakeVibrato));
    const engine::Ref<engine::GameObject> object(&GetGameObject());
    // A new random offset `vibrato` times a second, fading out over the shake.
    _shakeTween = engine::Tweens::Float(0, 1, ShakeSeconds, [object, home, strength, vibrato, step = -1](float t) mutable {
                      engine::GameObject* target = object.Get();
                      if (!target) return;
                      const int now = static_cast<int>(t * ShakeSeconds * vibrato);
                      // Most frames fall within the current step and change nothing. The end is
                      // let through regardless, because there the fade is 0 and the board lands
                      // exactly on its home position.
                      if (now == step && t < 1) return;
                      step = now;
                      const float fade = 1 - t;
                      // Stretches a random value from 0 to 1 over -1 to 1. With a strength of 0.2,
                      // a fade of 0.5 and a value of 0.75, the offset is 0.05.
                      const auto jitter = [fade](float s) { return s * fade * (engine::Random::Value() * 2 - 1); };
                      target->GetTransform().SetPosition({home.x + jitter(strength.x), home.y + jitter(strength.y), home.z});
                  })
                      .SetLink(GetGameObject())
                      // An earlier shake ending forgets nothing of a later one.
                      .OnComplete([this, shake = ++_shakeCount] {
                          if (shake == _shakeCount) _shakeTween = {};
                      });
}

void CtcBoardLayoutWidget::StopShakeGameField() {
    if (!_shakeTween.IsActive()) return;
    _shakeTween.Kill(false);
    _shakeTween = {};
    // A shake that is cut short never reaches its last step, so the board has to be put back by
    // hand.
    GetTransform().SetPosition(_shakeHome);
}

engine::GameObject& CtcBoardLayoutWidget::LayoutObject() const { return GetGameObject(); }

std::shared_ptr<CtcBoardModel> CtcBoardLayoutWidget::BoardModel() const { return _modelContainer ? _modelContainer->Board : nullptr; }

CtcCatWidget* CtcBoardLayoutWidget::TryRemoveCatWidget(const CtcCatModel& cat) {
    // Searches from the back, so the cat added last is found first.
    for (auto it = _activeCats.rbegin(); it != _activeCats.rend(); ++it)
        if (*it && (*it)->Model() && (*it)->Model()->Id == cat.Id) {
            CtcCatWidget* widget = it->Get();
            // Turns the reverse iterator into the forward one for the same element, which erase
            // requires. The widget pointer is taken beforehand because the erase makes the
            // iterator invalid. The caller receives a widget that is still alive but no longer
            // listed.
            _activeCats.erase(std::next(it).base());
            return widget;
        }
    return nullptr;
}

void CtcBoardLayoutWidget::DestroyCatWidget(CtcCatWidget& widget) {
    // Reset runs before the destruction is requested, while the widget is still whole. The cat is
    // not taken off the list here; TryRemoveCatWidget does that.
    widget.Reset();
    GetEngine().Destroy(&widget.GetGameObject());
}

}  // namespace parlor::capturecat
