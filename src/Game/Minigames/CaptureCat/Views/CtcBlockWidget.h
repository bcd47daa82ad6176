#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Minigames/CaptureCat/Models/CatCaptureData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockShape.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragBlockView.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class SpriteMask;
class SpriteRenderer;
class WorldText;
struct PointerEventData;
}  // namespace engine

namespace parlor {
class CommandService;
class IHapticsService;
}  // namespace parlor

namespace parlor::capturecat {

class CtcBlockDestructionAnimationController;
class CtcBlockInputHandler;
class CtcCaptureAnimationController;
class CtcCatWidget;
class ICtcCatLayout;

struct CtcBlockWidgetParam {
    std::shared_ptr<CtcBlockModel> Model;
    // Empty: the body is drawn cell by cell from CellSprite.
    std::string Sprite;
    std::string OutlineSprite;
    std::optional<std::string> AxisLockArrowSprite;
    // A gradient-map sprite key; none leaves the renderers' material values alone.
    std::optional<std::string> GradientMap;
    std::vector<Vector2Int> Cells;
    std::int32_t Capacity = 0;
};

// The picture of one block, one unit a cell about the centre of its cells: body tinted through
// its colour's gradient map, selection outline, capacity badge, axis-lock arrow, the touch
// outline and the two masks its captured cats fall behind. It holds no rules; it turns the calls
// of its drag input and the board into events.
class CtcBlockWidget : public VTWidget<CtcBlockWidgetParam>, public IBoosterHighlightable, public ICtcDragBlockView {
public:
    using Param = CtcBlockWidgetParam;

    static constexpr const char* CellSprite = "ctc_block_cell";
    static constexpr const char* CellOutlineSprite = "ctc_block_outline";
    static constexpr const char* BadgeSprite = "ctc_block_badge";
    static constexpr const char* ArrowSprite = "ctc_block_arrow";
    static constexpr const char* AutomationId = "CtcBlock";
    static int GradientTexProperty();

    static constexpr const char* TemplateKey = "CaptureCat/Block";
    // The block object template: the renderers, masks, collider, badge and input handler on `root`.
    static void BuildTemplate(engine::GameObject& root);

    void Setup(std::shared_ptr<CtcBlockModel> model, std::string sprite, std::string outlineSprite, std::optional<std::string> axisLockArrowSprite,
               std::optional<std::string> gradientMap, std::vector<Vector2Int> cells, std::int32_t capacity);
    engine::Task<void> Prepare() override;

    // Where the board puts cells: the world centre of a cell, and a cell's size in world units.
    void SetBoardMapping(std::function<engine::Vector3(Vector2Int)> cellToWorld, float cellSize);
    void SyncPositionFromModel(const std::function<engine::Vector3(Vector2Int)>& cellToWorld, float cellSize);

    void SetOutlineVisible(bool visible);
    void AdjustSortingOrder(bool isSelected);
    void ConfigureMaskRange(std::int32_t blockIndex);
    void EnableCollider(bool isEnabled);
    void SetBadgeAnchorOffset(engine::Vector2 offset);
    void SetGradientMap(const std::optional<std::string>& gradientMap);
    // Runs the destroy command; a block that is Destroyed afterwards leaves the board, even when a
    // booster destroyed it first and the command was refused.
    void DestroyBlock();
    void NotifyBlockInputStarted(engine::PointerEventData& data);
    void NotifyCatFormBoxCaptured(CtcCatWidget* catWidget, const CatCaptureData& capture);
    // Hands the board to the capture and destruction animations on the block's object.
    void InitializeAnimationControllers(ICtcCatLayout& boardLayout);
    CtcCaptureAnimationController* CaptureAnimationController() const { return _captureAnimationController.Get(); }
    CtcBlockDestructionAnimationController* DestructionController() const { return _destructionController.Get(); }

    // ICtcDragBlockView
    std::shared_ptr<CtcBlockModel> DragModel() const override;
    engine::Vector2 DragPosition() const override;
    void SetDragPosition(engine::Vector2 position) override;
    void SetSelectedLook(bool selected) override;
    void NotifyBlockInteracted() override;
    void NotifyCatsCaptured(const std::vector<CatCaptureData>& captures) override;
    void UpdateCapacityFromModel(bool isLastBlock) override;
    void NotifyMoveCompleted(const std::vector<Vector2Int>& cells) override;
    void SyncPositionFromModel() override;

    // IBoosterHighlightable
    std::shared_ptr<const IGameItemModel> GameItemModel() const override { return Model(); }
    void SetGameObjectLayer(int layer) override;

    CtcBlockInputHandler* InputHandler() const { return _inputHandler.Get(); }
    std::shared_ptr<CtcBlockModel> Model() const { return Params() ? Params()->Model : nullptr; }
    CtcColor ColorId() const;
    std::int32_t Id() const;
    const std::vector<Vector2Int>& Cells() const;
    engine::GameObject* CapturedCatsContainer() const;
    std::int32_t CapturedCatSortOrder() const { return _capturedCatSortOrder + 1; }
    std::int32_t SortingOrder() const { return _sortingOrder; }
    bool IsOutlineVisible() const { return _outlineVisible; }
    const std::string& BadgeText() const;
    engine::Vector2 BadgePosition() const;
    bool IsArrowShown() const;
    engine::Vector2 ArrowPosition() const;
    float ArrowRotation() const;
    const std::vector<engine::Vector2>& ColliderPath() const;
    engine::SpriteMask* Mask(int index) const { return index == 0 ? _mask.Get() : _mask1.Get(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& BodyRenderers() const { return _body; }

    engine::Signal<std::shared_ptr<CtcBlockModel>, const std::vector<Vector2Int>&>& OnMoveCompleted() { return _onMoveCompleted; }
    engine::Signal<std::shared_ptr<CtcBlockModel>, const std::vector<CatCaptureData>&>& OnCatsCaptured() { return _onCatsCaptured; }
    engine::Signal<CtcCatWidget*, const CatCaptureData&>& OnCatCapturedFromBox() { return _onCatCapturedFromBox; }
    engine::Signal<std::shared_ptr<CtcBlockModel>, bool>& OnCapacityDepleted() { return _onCapacityDepleted; }
    engine::Signal<std::shared_ptr<CtcBlockModel>>& OnBlockInteracted() { return _onBlockInteracted; }
    engine::Signal<CtcBlockWidget*, engine::PointerEventData&>& OnBlockInputStarted() { return _onBlockInputStarted; }
    engine::Signal<std::shared_ptr<CtcBlockModel>>& OnBlockDestroyed() { return _onBlockDestroyed; }

    float _maskBottomOffset = 0.13f;
    float _mask1BottomOffset = 1.08f;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void DrawBody();
    void PositionBadge();
    void ConfigureAxisLockArrow();

    engine::Ref<engine::GameObject> _bodyRoot;
    engine::Ref<engine::GameObject> _outlineRoot;
    std::vector<engine::Ref<engine::SpriteRenderer>> _body;
    std::vector<engine::Ref<engine::SpriteRenderer>> _outline;
    engine::Ref<engine::PolygonCollider2D> _polygonCollider;
    engine::Ref<CtcBlockInputHandler> _inputHandler;
    engine::Ref<CtcCaptureAnimationController> _captureAnimationController;
    engine::Ref<CtcBlockDestructionAnimationController> _destructionController;
    engine::Ref<engine::SpriteMask> _mask;
    engine::Ref<engine::SpriteMask> _mask1;
    engine::Ref<engine::GameObject> _badgeContainer;
    engine::Ref<engine::SpriteRenderer> _badgeBack;
    engine::Ref<engine::WorldText> _capacityText;
    engine::Ref<engine::SpriteRenderer> _axisLockArrow;
    engine::Vector2 _badgeAnchorOffset = CtcBlockShape::DefaultBadgeAnchorOffset;
    std::int32_t _capturedCatSortOrder = CtcBlockShape::MaskSortingRangeBase;
    std::int32_t _sortingOrder = CtcBlockShape::InitialSortingValue;
    bool _outlineVisible = false;
    bool _destroyed = false;
    std::function<engine::Vector3(Vector2Int)> _cellToWorld;
    float _cellSize = 1;
    CommandService* _commandService = nullptr;
    IHapticsService* _hapticsService = nullptr;

    engine::Signal<std::shared_ptr<CtcBlockModel>, const std::vector<Vector2Int>&> _onMoveCompleted;
    engine::Signal<std::shared_ptr<CtcBlockModel>, const std::vector<CatCaptureData>&> _onCatsCaptured;
    engine::Signal<CtcCatWidget*, const CatCaptureData&> _onCatCapturedFromBox;
    engine::Signal<std::shared_ptr<CtcBlockModel>, bool> _onCapacityDepleted;
    engine::Signal<std::shared_ptr<CtcBlockModel>> _onBlockInteracted;
    engine::Signal<CtcBlockWidget*, engine::PointerEventData&> _onBlockInputStarted;
    engine::Signal<std::shared_ptr<CtcBlockModel>> _onBlockDestroyed;
};

}  // namespace parlor::capturecat
