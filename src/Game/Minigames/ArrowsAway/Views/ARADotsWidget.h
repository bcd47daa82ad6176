#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::arrowsaway {

class ARAConfig;

struct ARADotsWidgetParam {
    std::shared_ptr<ARAGridModel> Grid;
    const ARAConfig* Config = nullptr;
};

// A dot on every cell an arrow held when the level began, staying for the whole level; the grid's
// centre lies at this widget's position. The win ripples the dots outwards from the occupied cell
// nearest the centre while the board swells a little.
class ARADotsWidget : public VTWidget<ARADotsWidgetParam> {
public:
    using Param = ARADotsWidgetParam;
    static constexpr float DotBaseScale = 0.15f;
    static constexpr float SwellScale = 1.2f;

    void Setup(std::shared_ptr<ARAGridModel> grid, const ARAConfig* config);
    engine::Task<void> Prepare() override;

    engine::Vector3 GetWorldPosition(Vector2Int cell) const;
    Vector2Int OriginPos() const { return _originPos; }
    // Cell index to its dot.
    const std::map<std::int32_t, engine::Ref<engine::SpriteRenderer>>& Dots() const { return _dots; }
    // Each dot's start in the finish ripple, in seconds, by cell index.
    std::map<std::int32_t, float> RippleDelays() const;

    engine::Task<void> AnimateDotsOnFinish();
    engine::Task<void> AnimateDotRipple(engine::Ref<engine::SpriteRenderer> dot, float delay);

    engine::Ref<engine::GameObject> _container;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void CreateDots();
    Vector2Int CellOf(std::int32_t index) const;

    std::map<std::int32_t, engine::Ref<engine::SpriteRenderer>> _dots;
    Vector2Int _originPos;
};

}  // namespace parlor::arrowsaway
