#pragma once

#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialTargetMarks.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace parlor {
class ViewManagerBase;
}

namespace parlor::columnsort {

class ColumnSortRodsManager;
class IColumnSortLevelFlow;

// Column sort's legacy tutorial: the hand on a rod's bottom slot, the bubble over rod 0, the
// veil and box explanations, and the step that marks with ticks and crosses where a lifted run
// may go, until the level ends.
class ColumnSortTutorialViewManager : public TutorialViewManagerBase {
public:
    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ColumnSort; }

    // The marks made so far, in the order they were made.
    const std::vector<engine::Ref<engine::Image>>& Marks() const { return _marks.Images(); }

    std::string _tick = "check";
    std::string _cross = "cross";

protected:
    void CreateTutorialHandlers() override;
    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;
    void ProceedDynamicStep(DynamicTutorialType dynamicType) override;

private:
    IColumnSortLevelFlow* _gameManager = nullptr;
    ColumnSortRodsManager* _rodsManager = nullptr;
    ViewManagerBase* _viewManager = nullptr;
    TutorialTargetMarks _marks;
};

}  // namespace parlor::columnsort
