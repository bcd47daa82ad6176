#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/LevelDifficulty.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace parlor::liquidsort {

// A decoration pinned to a corner of the view.
struct CornerDetail {
    enum class Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    engine::Ref<engine::SpriteRenderer> Renderer;
    Corner Anchor = Corner::TopLeft;
};

// One difficulty's backdrop: the camera's clear colour, three bands stretched by factors of the
// view, and the corner and centre decorations.
struct BoardBackground {
    LevelDifficulty _difficulty = LevelDifficulty::Normal;
    std::string _bottom, _top, _top1;
    engine::Color _cameraColor = engine::Color::Black();
    std::string _cornerSprite;
    engine::Color _cornerDetailColor = engine::Color::White();
    std::string _centerSprite;
    engine::Color _centerDetailColor = engine::Color::White();
    float _topHorizontalFactor = 2, _topVerticalFactor = 0.5f;
    float _top1HorizontalFactor = 2, _top1VerticalFactor = 0.3f;
    float _bottomHorizontalFactor = 2, _bottomVerticalFactor = 0.5f;
    float _cornerInset = 1;

    LevelDifficulty Difficulty() const { return _difficulty; }
    void Apply(engine::SpriteRenderer* top, engine::SpriteRenderer* top1, engine::SpriteRenderer* bottom,
               const std::vector<CornerDetail>& cornerDetails, engine::SpriteRenderer* centerDetail, engine::Camera& camera) const;
    engine::Vector2 GetCornerPosition(CornerDetail::Corner corner, float halfWidth, float halfHeight) const;
};

struct LiquidSortGameBackgroundWidgetParam {
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
};

// The backdrop behind the bottles for the level's difficulty, fitted once to the static camera's
// view; a difficulty without its own takes the first.
class LiquidSortGameBackgroundWidget : public VTWidget<LiquidSortGameBackgroundWidgetParam> {
public:
    using Param = LiquidSortGameBackgroundWidgetParam;

    void Setup(LevelDifficulty difficulty);
    static engine::Task<LiquidSortGameBackgroundWidget*> InstantiateSetupAsync(Prefab<LiquidSortGameBackgroundWidget> prefab,
                                                                               IPrefabFactoryService& factory,
                                                                               engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                               LevelDifficulty difficulty);

    // Null with no backdrops.
    const BoardBackground* ApplyBackgroundForDifficulty(LevelDifficulty difficulty);

    // Set by the object template.
    engine::Ref<engine::SpriteRenderer> _top, _top1, _bottom;
    std::vector<BoardBackground> _backgrounds;
    std::vector<CornerDetail> _cornerDetails;
    engine::Ref<engine::SpriteRenderer> _centerDetail;
    // The camera the backdrop is fitted to; without one set, the scene's main camera at Init.
    engine::Ref<engine::Camera> _camera;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
};

}  // namespace parlor::liquidsort
