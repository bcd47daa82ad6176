/*
 * Draws one block and passes its events between the board, the input handler and the animation
 * controllers. BuildTemplate creates the child objects once; Setup packs the block's data into
 * params, and Prepare draws from them. Children are placed in cell units about the block's centre,
 * and SetBoardMapping scales the root so that those units match the board. During play the model
 * holds the state: the widget reads capacity and cells from it, and emits signals that others act
 * on. The outline flag and sorting order are remembered so that a redraw can restore them.
 */
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"

#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/Animation/CtcBlockDestructionAnimationController.h"
#include "Game/Minigames/CaptureCat/Animation/CtcCaptureAnimationController.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/MaterialPropertyBlock.h"
#include "engine/world/PolygonCollider2D.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace parlor::capturecat {
namespace {

constexpr float BadgeSize = 0.42f;
constexpr float ArrowSize = 0.5f;

// Half a cell is added because a cell's coordinate is its lower-left corner. For cells (0,0) and
// (1,0) the centre is (1, 0.5), so the first cell sits at (-0.5, 0).
engine::Vector2 CellCentreOffset(Vector2Int cell, engine::Vector2 centre) {
    return {static_cast<float>(cell.x) + 0.5f - centre.x, static_cast<float>(cell.y) + 0.5f - centre.y};
}

// The extra 1 takes in the full width of the last cell: columns 2 to 4 cover 2 to 5, and (2 + 4 +
// 1) / 2 gives 3.5. An empty list returns the origin before any bounds are asked for.
engine::Vector2 CentreOfCells(const std::vector<Vector2Int>& cells) {
    if (cells.empty()) return {};
    const auto [min, max] = CtcCellUtils::GetBounds(cells);
    return {static_cast<float>(min.x + max.x + 1) / 2, static_cast<float>(min.y + max.y + 1) / 2};
}

// One square a cell: the masks clip by convex pieces, and a block's cells are its exact shape.
std::vector<std::vector<engine::Vector2>> CellPieces(const std::vector<Vector2Int>& cells) {
    const engine::Vector2 centre = CentreOfCells(cells);
    std::vector<std::vector<engine::Vector2>> pieces;
    for (Vector2Int cell : cells) {
        const engine::Vector2 c = CellCentreOffset(cell, centre);
        // The corners run counter-clockwise from the lower left, half a cell to each side of the
        // cell's middle.
        pieces.push_back({{c.x - 0.5f, c.y - 0.5f}, {c.x + 0.5f, c.y - 0.5f}, {c.x + 0.5f, c.y + 0.5f}, {c.x - 0.5f, c.y + 0.5f}});
    }
    return pieces;
}

}  // namespace

// The static makes the name lookup happen once; later calls reuse the id.
int CtcBlockWidget::GradientTexProperty() {
    static const int id = engine::MaterialPropertyBlock::PropertyToId("_GradientTex");
    return id;
}

void CtcBlockWidget::BuildTemplate(engine::GameObject& root) {
    auto* widget = root.AddComponent<CtcBlockWidget>();
    widget->_bodyRoot = root.CreateChild("Body");
    widget->_outlineRoot = root.CreateChild("Outline");
    widget->_polygonCollider = root.AddComponent<engine::PolygonCollider2D>();
    root.AddComponent<AutomatedInteractionId>(AutomationId);
    // The masks share a parent, which holds the captured cats.
    engine::GameObject& cats = *root.CreateChild("CapturedCats");
    // CapturedCatsContainer finds the cats' parent by going up from this mask, so the mask must
    // stay a direct child of that object.
    widget->_mask = cats.CreateChild("Mask")->AddComponent<engine::SpriteMask>();
    widget->_mask1 = cats.CreateChild("Mask1")->AddComponent<engine::SpriteMask>();
    engine::GameObject& badge = *root.CreateChild("Badge");
    widget->_badgeContainer = &badge;
    widget->_badgeBack = badge.AddComponent<engine::SpriteRenderer>();
    widget->_badgeBack->SetSprite(BadgeSprite);
    widget->_badgeBack->SetSize({BadgeSize, BadgeSize});
    widget->_capacityText = badge.CreateChild("Capacity")->AddComponent<engine::WorldText>();
    widget->_capacityText->SetSize({BadgeSize, BadgeSize * 0.8f});
    widget->_capacityText->SetFontSize(BadgeSize * 0.55f);
    widget->_capacityText->SetBold(true);
    widget->_capacityText->SetColor({1, 1, 1, 1});
    widget->_axisLockArrow = root.CreateChild("AxisLockArrow")->AddComponent<engine::SpriteRenderer>();
    widget->_axisLockArrow->SetSize({ArrowSize, ArrowSize});
    // Hidden from the start; ConfigureAxisLockArrow shows it for a block whose model has an axis
    // lock and whose params name an arrow sprite.
    widget->_axisLockArrow->GetGameObject().SetActive(false);
    widget->_inputHandler = root.AddComponent<CtcBlockInputHandler>(*widget);
    // The capture controller is created first because the destruction controller is given a
    // pointer to it.
    auto* captures = root.AddComponent<CtcCaptureAnimationController>();
    captures->_blockWidget = widget;
    auto* destruction = root.AddComponent<CtcBlockDestructionAnimationController>();
    destruction->_blockWidget = widget;
    destruction->_captureController = captures;
    widget->_captureAnimationController = captures;
    widget->_destructionController = destruction;
}

// Hands on the haptics service that Init looks up, so Init has to run before this for the
// destruction animation to receive it.
void CtcBlockWidget::InitializeAnimationControllers(ICtcCatLayout& boardLayout) {
    if (CtcCaptureAnimationController* captures = _captureAnimationController.Get()) captures->Initialize(boardLayout);
    if (CtcBlockDestructionAnimationController* destruction = _destructionController.Get()) destruction->Initialize(_hapticsService);
}

void CtcBlockWidget::Init(ContextBase& context) {
    _commandService = context.TryGetService<CommandService>();
    _hapticsService = context.TryGetService<IHapticsService>();
    // The block starts unselected. Both calls also store their value, so renderers that are
    // created later, in Prepare, pick up the same look.
    SetOutlineVisible(false);
    AdjustSortingOrder(false);
}

void CtcBlockWidget::Setup(std::shared_ptr<CtcBlockModel> model, std::string sprite, std::string outlineSprite,
                           std::optional<std::string> axisLockArrowSprite, std::optional<std::string> gradientMap, std::vector<Vector2Int> cells,
                           std::int32_t capacity) {
    // The strings and cells are moved into one shared object, so the caller's arguments are not
    // copied a second time. Nothing is drawn here; that waits for Prepare.
    auto param = std::make_shared<Param>();
    param->Model = std::move(model);
    param->Sprite = std::move(sprite);
    param->OutlineSprite = std::move(outlineSprite);
    param->AxisLockArrowSprite = std::move(axisLockArrowSprite);
    param->GradientMap = std::move(gradientMap);
    param->Cells = std::move(cells);
    param->Capacity = capacity;
    SetParams(std::move(param));
}

// Without params only the base class's step runs. With them, everything is laid out before that
// step is awaited.
engine::Task<void> CtcBlockWidget::Prepare() {
    if (Params()) {
        const Param& p = *Params();
        // A script taps "block n" by the block's id.
        if (auto* id = GetGameObject().GetComponent<AutomatedInteractionId>(); id && p.Model) id->SetRuntimeSubId(std::to_string(p.Model->Id));
        // Comes before the gradient, sorting and outline calls below, because those work on the
        // renderers that this creates.
        DrawBody();
        if (_mask) {
            // Both masks take the same sprite and the same cell squares and differ in their
            // vertical offset. A block without its own picture falls back to the single-cell
            // sprite, while the shape still follows its cells.
            _mask->SetSprite(p.Sprite.empty() ? CellSprite : p.Sprite);
            _mask->SetShape(CellPieces(p.Cells));
            _mask->GetTransform().SetLocalPosition({0, _maskBottomOffset, 0});
        }
        if (_mask1) {
            _mask1->SetSprite(p.Sprite.empty() ? CellSprite : p.Sprite);
            _mask1->SetShape(CellPieces(p.Cells));
            _mask1->GetTransform().SetLocalPosition({0, _mask1BottomOffset, 0});
        }
        if (_polygonCollider) _polygonCollider->SetPoints(CtcBlockShape::GenerateColliderPath(p.Cells));
        SetGradientMap(p.GradientMap);
        // The first number shown comes from the params; later changes are read from the model in
        // UpdateCapacityFromModel.
        if (_capacityText) _capacityText->SetText(std::to_string(p.Capacity));
        PositionBadge();
        ConfigureAxisLockArrow();
        // The selection is recovered from the stored order: 10 means unselected, and 15 differs
        // from it and is applied as selected again. A block redrawn while it is held therefore
        // keeps its raised order and its outline.
        AdjustSortingOrder(_sortingOrder != CtcBlockShape::InitialSortingValue);
        SetOutlineVisible(_outlineVisible);
    }
    co_await VTWidget::Prepare();
}

// A shape's own picture covers its bounds; without one every cell is drawn, so any shape has a body.
void CtcBlockWidget::DrawBody() {
    const Param& p = *Params();
    // The cells of an earlier drawing are destroyed before the lists are cleared; otherwise
    // preparing the block again would stack a second body on the first. The early return comes
    // after this, so a block with no cells ends up with no picture.
    for (auto& renderer : _body)
        if (renderer) GetEngine().Destroy(&renderer->GetGameObject());
    for (auto& renderer : _outline)
        if (renderer) GetEngine().Destroy(&renderer->GetGameObject());
    _body.clear();
    _outline.clear();
    if (!_bodyRoot || !_outlineRoot || p.Cells.empty()) return;
    const auto [min, max] = CtcCellUtils::GetBounds(p.Cells);
    // Width and height in cells, both ends included: columns 0 to 2 in one row give 3 by 1.
    const engine::Vector2 bounds{static_cast<float>(max.x - min.x + 1), static_cast<float>(max.y - min.y + 1)};
    const engine::Vector2 centre = CentreOfCells(p.Cells);
    // Creates one child renderer and records it in the given list, through which later calls
    // recolour, sort, hide or destroy it.
    const auto add = [&](engine::GameObject& parent, std::vector<engine::Ref<engine::SpriteRenderer>>& into, const std::string& sprite,
                         engine::Vector2 at, engine::Vector2 size) {
        auto* renderer = parent.CreateChild("Cell")->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSize(size);
        renderer->GetTransform().SetLocalPosition({at.x, at.y, 0});
        into.emplace_back(renderer);
    };
    if (!p.Sprite.empty()) {
        // One picture for the whole shape sits at the origin, since the origin is the centre of
        // the bounds.
        add(*_bodyRoot, _body, p.Sprite, {}, bounds);
    } else {
        for (Vector2Int cell : p.Cells) add(*_bodyRoot, _body, CellSprite, CellCentreOffset(cell, centre), {1, 1});
    }
    if (!p.OutlineSprite.empty()) {
        // The added 0.12 makes the outline stand out by 0.06 of a cell on each side; the
        // single-cell outlines below, at 1.08, stand out by 0.04.
        add(*_outlineRoot, _outline, p.OutlineSprite, {}, bounds + engine::Vector2{0.12f, 0.12f});
    } else {
        for (Vector2Int cell : p.Cells) add(*_outlineRoot, _outline, CellOutlineSprite, CellCentreOffset(cell, centre), {1.08f, 1.08f});
    }
}

// A missing or empty map leaves the renderers as they are. It colours the body alone, not the
// outline.
void CtcBlockWidget::SetGradientMap(const std::optional<std::string>& gradientMap) {
    if (!gradientMap || gradientMap->empty()) return;
    for (auto& renderer : _body) {
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // The renderer's present properties are read first, so that writing the block back changes
        // the gradient and keeps the others.
        renderer->GetPropertyBlock(block);
        block.SetTexture(GradientTexProperty(), *gradientMap);
        renderer->SetPropertyBlock(block);
    }
}

void CtcBlockWidget::PositionBadge() {
    if (!_badgeContainer || !Params()) return;
    // For a single cell at (0,0) the bottom-right corner lies at (0.5, -0.5) from the centre; an
    // offset of (-0.25, 0.25) puts the badge at (0.25, -0.25).
    const engine::Vector2 at = CtcBlockShape::BadgePosition(Params()->Cells, _badgeAnchorOffset);
    _badgeContainer->GetTransform().SetLocalPosition({at.x, at.y, -0.1f});
}

// Moves the badge at once when the block has params; otherwise the stored offset waits for
// Prepare.
void CtcBlockWidget::SetBadgeAnchorOffset(engine::Vector2 offset) {
    _badgeAnchorOffset = offset;
    PositionBadge();
}

void CtcBlockWidget::ConfigureAxisLockArrow() {
    if (!_axisLockArrow) return;
    const auto model = Model();
    engine::GameObject& arrow = _axisLockArrow->GetGameObject();
    // Hiding is done explicitly because the same widget may have shown an arrow for its previous
    // params.
    if (!model || !model->HasAxisLock() || !Params()->AxisLockArrowSprite || Params()->AxisLockArrowSprite->empty()) {
        arrow.SetActive(false);
        return;
    }
    const CtcOrientation axis = model->LockedAxis().value_or(CtcOrientation::Horizontal);
    arrow.SetActive(true);
    _axisLockArrow->SetSprite(*Params()->AxisLockArrowSprite);
    // The sprite is turned by 90 degrees for a vertical axis and left as it is for a horizontal
    // one.
    arrow.GetTransform().SetLocalRotation(CtcBlockShape::ArrowRotationDegrees(axis));
    const engine::Vector2 at = CtcBlockShape::CalculateArrowPosition(Params()->Cells, axis);
    arrow.GetTransform().SetLocalPosition({at.x, at.y, -0.05f});
}

// The flag is stored even when there are no outline renderers yet, and Prepare applies it to the
// ones it draws.
void CtcBlockWidget::SetOutlineVisible(bool visible) {
    _outlineVisible = visible;
    for (auto& renderer : _outline)
        if (renderer) renderer->SetEnabled(visible);
}

// Unselected, the layers run from 9 for the outline through 10 for the body and 11 for the badge
// to 12 for the number. Selected, they run from 14 to 17, so all of a held block draws above its
// unselected neighbours.
void CtcBlockWidget::AdjustSortingOrder(bool isSelected) {
    _sortingOrder = CtcBlockShape::SortingOrder(isSelected);
    for (auto& renderer : _body)
        if (renderer) renderer->SetOrderInLayer(_sortingOrder);
    // The outline rings the body from behind; the badge and arrow sit on it.
    for (auto& renderer : _outline)
        if (renderer) renderer->SetOrderInLayer(_sortingOrder - 1);
    if (_axisLockArrow) _axisLockArrow->SetOrderInLayer(_sortingOrder + 1);
    if (_badgeBack) _badgeBack->SetOrderInLayer(_sortingOrder + 1);
    if (_capacityText) _capacityText->SetOrderInLayer(_sortingOrder + 2);
}

void CtcBlockWidget::ConfigureMaskRange(std::int32_t blockIndex) {
    const CtcBlockShape::MaskRange range = CtcBlockShape::MaskRangeFor(blockIndex);
    _capturedCatSortOrder = range.Back;
    for (engine::SpriteMask* mask : {_mask.Get(), _mask1.Get()}) {
        if (!mask) continue;
        mask->SetBackSortingOrder(range.Back);
        mask->SetFrontSortingOrder(range.Front);
        mask->SetCustomRange(true);
    }
}

void CtcBlockWidget::EnableCollider(bool isEnabled) {
    if (_polygonCollider) _polygonCollider->SetEnabled(isEnabled);
}

void CtcBlockWidget::SetGameObjectLayer(int layer) {
    for (auto* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer2D>(true)) renderer->SetSortingLayer(layer);
}

// The model decides, not the command: the widget leaves when the model's state is Destroyed,
// whoever brought that about. If the command is refused and the state is anything else, the block
// stays and a later call can try again.
void CtcBlockWidget::DestroyBlock() {
    const auto model = Model();
    if (!model || _destroyed) return;
    if (_commandService) {
        auto& command = DestroyBlockCommandExtensions::GetDestroyBlockCommand(*_commandService, model->Id);
        if (command.CanExecute()) command.Execute();
    }
    // A booster may have destroyed the block already, refusing the command: it leaves all the same.
    if (model->State() != CtcBlockState::Destroyed) return;
    // Set before the signal so that a listener calling back into this method returns at once, and
    // so that DragModel already gives null. The signal goes out before the object is destroyed,
    // while listeners can still reach the widget through the board.
    _destroyed = true;
    _onBlockDestroyed.Emit(model);
    GetEngine().Destroy(&GetGameObject());
}

void CtcBlockWidget::NotifyBlockInputStarted(engine::PointerEventData& data) { _onBlockInputStarted.Emit(this, data); }

void CtcBlockWidget::NotifyCatFormBoxCaptured(CtcCatWidget* catWidget, const CatCaptureData& capture) {
    _onCatCapturedFromBox.Emit(catWidget, capture);
}

// A destroyed block gives no model, even if its params still hold one.
std::shared_ptr<CtcBlockModel> CtcBlockWidget::DragModel() const { return _destroyed ? nullptr : Model(); }

engine::Vector2 CtcBlockWidget::DragPosition() const {
    const engine::Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

// A drag works in two dimensions; the depth is read back and kept so that it does not change.
void CtcBlockWidget::SetDragPosition(engine::Vector2 position) {
    const engine::Vector3 p = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, p.z});
}

void CtcBlockWidget::SetSelectedLook(bool selected) {
    SetOutlineVisible(selected);
    AdjustSortingOrder(selected);
}

void CtcBlockWidget::NotifyBlockInteracted() { _onBlockInteracted.Emit(Model()); }

void CtcBlockWidget::NotifyCatsCaptured(const std::vector<CatCaptureData>& captures) { _onCatsCaptured.Emit(Model(), captures); }

// The number is refreshed before the signal is sent. Every call that finds the capacity at zero or
// below emits, so calling this again on a depleted block announces it again.
void CtcBlockWidget::UpdateCapacityFromModel(bool isLastBlock) {
    const auto model = Model();
    if (!model) return;
    if (_capacityText) _capacityText->SetText(std::to_string(model->Capacity()));
    if (model->Capacity() <= 0) _onCapacityDepleted.Emit(model, isLastBlock);
}

void CtcBlockWidget::NotifyMoveCompleted(const std::vector<Vector2Int>& cells) { _onMoveCompleted.Emit(Model(), cells); }

// Stores the mapping for the sync without arguments and sets the scale, but does not move the
// block. With a cell size of 0.5, a body three cells wide covers 1.5 on the board.
void CtcBlockWidget::SetBoardMapping(std::function<engine::Vector3(Vector2Int)> cellToWorld, float cellSize) {
    _cellToWorld = std::move(cellToWorld);
    _cellSize = cellSize;
    GetTransform().SetLocalScale({cellSize, cellSize, 1});
}

// Does nothing until SetBoardMapping has supplied a mapping.
void CtcBlockWidget::SyncPositionFromModel() {
    if (_cellToWorld) SyncPositionFromModel(_cellToWorld, _cellSize);
}

void CtcBlockWidget::SyncPositionFromModel(const std::function<engine::Vector3(Vector2Int)>& cellToWorld, float cellSize) {
    const auto model = Model();
    if (!model || model->Cells.empty()) return;
    // Uses the model's cells, not the ones in the params. The position of the lowest-left cell is
    // shifted by half the distance to the opposite corner: columns 2 to 4 at cell size 0.5 add 0.5
    // * 2 / 2 = 0.5, and a single cell adds nothing.
    const auto [min, max] = CtcCellUtils::GetBounds(model->Cells);
    const engine::Vector3 at = cellToWorld(min);
    GetTransform().SetPosition(
        {at.x + cellSize * static_cast<float>(max.x - min.x) / 2, at.y + cellSize * static_cast<float>(max.y - min.y) / 2, at.z});
}

CtcColor CtcBlockWidget::ColorId() const {
    const auto model = Model();
    return model ? model->Color : CtcColor::White;
}

// The -1 for a missing model also reaches the tutorial's gate, which is asked by this id.
std::int32_t CtcBlockWidget::Id() const {
    const auto model = Model();
    return model ? model->Id : -1;
}

const std::vector<Vector2Int>& CtcBlockWidget::Cells() const {
    // The method returns a reference, so the empty result has to outlive the call; a static serves
    // each widget without params.
    static const std::vector<Vector2Int> none;
    return Params() ? Params()->Cells : none;
}

engine::GameObject* CtcBlockWidget::CapturedCatsContainer() const {
    return _mask ? _mask->GetGameObject().Parent() : nullptr;
}

const std::string& CtcBlockWidget::BadgeText() const {
    static const std::string none;
    return _capacityText ? _capacityText->GetText() : none;
}

engine::Vector2 CtcBlockWidget::BadgePosition() const {
    if (!_badgeContainer) return {};
    const engine::Vector3 p = _badgeContainer->GetTransform().LocalPosition();
    return {p.x, p.y};
}

// Reads the arrow's own active flag, the one ConfigureAxisLockArrow sets.
bool CtcBlockWidget::IsArrowShown() const { return _axisLockArrow && _axisLockArrow->GetGameObject().ActiveSelf(); }

engine::Vector2 CtcBlockWidget::ArrowPosition() const {
    if (!_axisLockArrow) return {};
    const engine::Vector3 p = _axisLockArrow->GetTransform().LocalPosition();
    return {p.x, p.y};
}

float CtcBlockWidget::ArrowRotation() const { return _axisLockArrow ? _axisLockArrow->GetTransform().LocalRotation() : 0; }

// These are the points in the block's own cell units, before the root's scale; without a collider
// the shared empty list is returned.
const std::vector<engine::Vector2>& CtcBlockWidget::ColliderPath() const {
    static const std::vector<engine::Vector2> none;
    return _polygonCollider ? _polygonCollider->Points() : none;
}

}  // namespace parlor::capturecat
