#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatBoxModel.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace parlor::capturecat {

class CtcBlockWidget;
class CtcCatWidget;

struct CtcCatBoxWidgetParam {
    std::shared_ptr<CtcCatBoxModel> Model;
    std::int32_t LevelHeight = 0;
};

// One cat box: back and front, a flap on every side but the opening, the count of queued cats,
// and the next two cats standing in it. It hands the leaving cat's figure to the block that
// takes it; it never changes a model.
class CtcCatBoxWidget : public VTWidget<CtcCatBoxWidgetParam> {
public:
    using Param = CtcCatBoxWidgetParam;

    static constexpr const char* TemplateKey = "CaptureCat/CatBox";
    static constexpr const char* AutomationId = "CtcCatBox";
    static constexpr const char* BackSprite = "ctc_box_back";
    static constexpr const char* FrontSprite = "ctc_box_front";
    static constexpr const char* FlapSprite = "ctc_box_flap";
    static constexpr const char* BadgeSprite = "ctc_block_badge";

    // A cat the box gave out for a booster, and whether it stood in a preview slot.
    struct TakenCat {
        engine::Ref<CtcCatWidget> Widget;
        bool FromPreview = false;
    };
    struct PreviewOffsets {
        engine::Vector3 First;
        engine::Vector3 Second;
    };

    void Setup(std::shared_ptr<CtcCatBoxModel> model, std::int32_t levelHeight);

    std::shared_ptr<CtcCatBoxModel> Model() const { return Params() ? Params()->Model : nullptr; }
    CtcDirection Direction() const;
    void UpdateCounter();
    void ConfigureSortingOrder(std::int32_t sortingOrder);
    void UpdateCatPreviewDisplay();
    void UpdateCatPreviewDisplayAfterCatRemoval();
    PreviewOffsets GetPreviewOffsets(CtcDirection direction) const;

    // Hands the cat that just left the queue to the block (its OnCatCapturedFromBox).
    void PlayJumpAnimationAsync(CtcBlockWidget& blockWidget, Vector2Int touchingCell, std::shared_ptr<CtcCatModel> spawnedCat, float spawnDelayFrames,
                                bool isLastCatOnLevel);
    CtcCatWidget* TryGetNextCat() const;
    // The preview showing that very cat, taken out of its slot with `remove`; null when none does.
    CtcCatWidget* TryGetCatOfColor(const CtcCatModel& model, bool remove);
    TakenCat GetCatOfColor(const std::shared_ptr<CtcCatModel>& model);
    void Subscribe(std::function<void(CtcCatWidget*)> onCatInputStarted);
    void Unsubscribe();

    CtcCatWidget* FirstCatPreview() const { return _firstCatPreview.Get(); }
    CtcCatWidget* SecondCatPreview() const { return _secondCatPreview.Get(); }
    const std::string& CounterText() const;
    bool IsFlapShown(CtcDirection side) const;
    std::int32_t SortingOrderBase() const { return _sortingOrderBase; }
    std::int32_t FrontSortingOrder() const;

    engine::Vector3 _firstCatOffsetUp{0, 0.3f, 0};
    engine::Vector3 _secondCatOffsetUp{0, 0, 0};
    engine::Vector3 _firstCatOffsetRight{0.3f, 0, 0};
    engine::Vector3 _secondCatOffsetRight{0, 0, 0};
    engine::Vector3 _firstCatOffsetDown{0, -0.3f, 0};
    engine::Vector3 _secondCatOffsetDown{0, 0, 0};
    engine::Vector3 _firstCatOffsetLeft{-0.3f, 0, 0};
    engine::Vector3 _secondCatOffsetLeft{0, 0, 0};
    std::int32_t _firstCatBaseSortOrder = 107;
    std::int32_t _secondCatBaseSortOrder = 106;
    std::int32_t _frontOffset = 20;
    // Added to the base for a leaving cat, by the box's direction (Up, Right, Down, Left).
    std::array<std::int32_t, 4> _captureSortOrder{108, 108, 108, 108};
    std::string _catWidgetPrefab;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    friend struct CtcCatTemplates;

    std::int32_t PreviewSortingOrder(std::int32_t queueIndex) const;
    void ConfigureCatPreview(std::int32_t queueIndex, engine::Ref<CtcCatWidget>& slot, engine::Vector3 offset, float speed);
    CtcCatWidget* MakeCatWidget(const std::shared_ptr<CtcCatModel>& cat, engine::Vector3 offset, float speed);
    // Sets a box cat up for `cat`: no idle, the box pose, its place in the box.
    void ShowInBox(CtcCatWidget& widget, const std::shared_ptr<CtcCatModel>& cat, engine::Vector3 offset, float speed);
    void TryMakeSecondCatAsFirst(engine::Vector3 firstOffset, engine::Vector3 secondOffset, float spawnDelayFrames);
    void ConfigureSortingOrderForJump(CtcCatWidget& cat) const;
    static void DiscardCat(engine::Ref<CtcCatWidget>& slot);

    engine::Ref<engine::WorldText> _counterText;
    engine::Ref<engine::SpriteRenderer> _front;
    engine::Ref<engine::SpriteRenderer> _back;
    engine::Ref<engine::SpriteRenderer> _flapUp;
    engine::Ref<engine::SpriteRenderer> _flapLeft;
    engine::Ref<engine::SpriteRenderer> _flapRight;
    engine::Ref<engine::SpriteRenderer> _flapDown;
    engine::Ref<engine::SpriteRenderer> _badge;
    engine::Ref<CtcCatWidget> _firstCatPreview;
    engine::Ref<CtcCatWidget> _secondCatPreview;
    engine::Ref<ContextBase> _context;
    std::int32_t _sortingOrderBase = 0;
    std::int32_t _initialCatsAmount = 0;
    std::function<void(CtcCatWidget*)> _onCatInputStarted;
    engine::Connection _catPointerDown;
};

}  // namespace parlor::capturecat
