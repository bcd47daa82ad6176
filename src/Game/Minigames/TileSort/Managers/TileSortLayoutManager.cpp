/*
 * Works in two stages around the camera. SetData() measures the board and the screen margins and
 * fits the camera to them; Prepare() then places the board, the tray and the background from the
 * size the camera ended up with. Calling Prepare() first would use stale measurements. Between the
 * two, the tray should be prepared, because its height enters the placement.
 */
#include "Game/Minigames/TileSort/Managers/TileSortLayoutManager.h"

#include <algorithm>
#include <cmath>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortLayout.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

TileSortLayoutManager::TileSortLayoutManager(std::shared_ptr<const TileSortConfig> config, engine::SpriteRenderer* background)
    : _config(std::move(config)), _background(background) {}

void TileSortLayoutManager::ResolveServices() {
    _cameraManager = &Context->GetService<CameraManager>();
    _uiManagerService = Context->TryGetService<IUiManagerService>();
    _safeAreaService = Context->TryGetService<SafeAreaService>();
    _viewManager = Context->TryGetService<TileSortGameViewManager>();
    _progression = Context->TryGetService<LevelProgressionDataProvider>();
}

void TileSortLayoutManager::SetData(Vector2Int sizeMin, Vector2Int sizeMax, int maxStackedLayerOnLastRow, float headerHeight,
                                    float footerHeight) {
    // A height of 0 stands for an unknown screen and makes both margins 0 below, which avoids a
    // division by zero.
    const float screenHeight = _uiManagerService ? _uiManagerService->ScreenSize().y : 0;
    const float top = _safeAreaService ? std::abs(_safeAreaService->OffsetMax().y) : 0;
    const float bottom = _safeAreaService ? std::abs(_safeAreaService->OffsetMin().y) : 0;
    // Margins are kept as fractions of the screen height: a safe area of 100 plus a header of 200
    // on a screen of 2000 gives 0.15. The two fractions must add up to less than 1, since
    // FitHeight() divides by what remains.
    _topOffset = screenHeight > 0 ? (top + headerHeight) / screenHeight : 0;
    _bottomOffset = screenHeight > 0 ? (bottom + footerHeight) / screenHeight : 0;
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    TileSortBoardView* board = view ? view->BoardView() : nullptr;
    _minPos = board ? board->GetCellCenterWorldPosition(sizeMin) : TileSortBoardView::CellCenterLocal(sizeMin, {1, 1});
    _maxPos = board ? board->GetCellCenterWorldPosition(sizeMax) : TileSortBoardView::CellCenterLocal(sizeMax, {1, 1});
    // This spans cell centres, not outer edges; FitWidth() adds one tile for the two halves
    // outside, so a span of 10 asks the camera for 12.
    _tilesWidth = std::abs(_maxPos.x - _minPos.x);
    _tilesHeight = std::abs(_maxPos.y - _minPos.y);
    _maxStackedLayerOnLastRow = maxStackedLayerOnLastRow;
    AdjustCamera();
}

void TileSortLayoutManager::AdjustCamera() {
    // For a tile height of 12, two stacked layers and margins of 0.15 and 0.05, the content is 12
    // + 4.4 + 0.25 + 2.8 + 0.25 + 0.4 = 20.1, and dividing by 0.8 gives 25.125.
    _fittedHeight = TileSortLayout::FitHeight(_tilesHeight, _maxStackedLayerOnLastRow, _topOffset, _bottomOffset);
    _cameraManager->PrepareBestFit(TileSortLayout::FitWidth(_tilesWidth), _fittedHeight);
}

void TileSortLayoutManager::Prepare() {
    AdjustViews();
    AdjustBackground();
}

void TileSortLayoutManager::AdjustViews() {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    if (!view) return;
    // Read back from the camera instead of using the fitted height, since the camera may settle on
    // another size. It is half the visible height.
    const float size = _cameraManager->CameraSize();
    const float visibleHeight = 2 * size;
    const float bottomPart = TileSortLayout::BottomPartHeight + TileSortLayout::TileDimension;
    TileSortTrayView* tray = view->TrayView();
    const float trayHeight = tray ? tray->TrayHeight() : TileSortLayout::TrayViewHeight;
    if (engine::Transform* container = view->Container()) {
        engine::Vector3 p = container->LocalPosition();
        // The middle of the space between the header and the tray's upper gap. With size 10,
        // margins of 0.15 above and 0.05 below and a tray height of 2.8, that space runs from
        // -3.75 to 7, and the formula gives 1.1 + 1.4 - 1 + 0.125 = 1.625.
        p.y = bottomPart * 0.5f + trayHeight * 0.5f + (_bottomOffset - _topOffset) * size + TileSortLayout::FieldAndTrayViewDistance * 0.5f;
        container->SetLocalPosition(p);
    }
    if (tray) {
        engine::Vector3 p = tray->GetTransform().Position();
        // Stacked up from the bottom edge: with the same numbers, -10 + 1 + 2.2 + 1.4 = -5.4 is
        // the tray's centre. Its depth is kept.
        tray->GetTransform().SetPosition({0, -size + _bottomOffset * visibleHeight + bottomPart + trayHeight * 0.5f, p.z});
    }
    // The tiles' cell centres about the container's origin, lifted by half of what the piles on
    // the bottom row hang down.
    const float x = -_minPos.x - _tilesWidth * 0.5f;
    // Takes the minimum cell as the top row. With centres from y = -1 down to -9 the height is 8,
    // and 4 + 1 = 5 brings their middle to 0; two stacked layers add 0.2 and half the bottom strip
    // takes off 0.1, giving 5.1.
    const float y = TileSortLayout::StackLift(_maxStackedLayerOnLastRow) + _tilesHeight * 0.5f - _minPos.y - TileSortLayout::BottomPartHeight * 0.5f;
    // Both views get the same offset, so the tiles stay on the board's cells; each keeps its own
    // depth.
    for (engine::Component* c : {static_cast<engine::Component*>(view->ElementsView()), static_cast<engine::Component*>(view->BoardView())}) {
        if (!c) continue;
        const float z = c->GetTransform().LocalPosition().z;
        c->GetTransform().SetLocalPosition({x, y, z});
    }
}

void TileSortLayoutManager::AdjustBackground() {
    engine::SpriteRenderer* background = _background.Get();
    if (!background || !_config) return;
    // Without progression data the background of level 0 is used.
    const int level = _progression ? _progression->CurrentlyPlayingLevelIndexInSequence() : 0;
    const TileSortBackground* look = _config->GetBackground(level);
    if (!look) return;
    background->SetSprite(look->sprite);
    background->SetColor(look->color);
    // A unit sprite scaled to cover the whole view.
    const float height = 2 * _cameraManager->CameraSize();
    const float width = height * _cameraManager->CameraAspectRatio();
    // One scale serves both axes, so the longer side decides: a height of 20 at aspect 0.5 gives a
    // width of 10 and a scale of 20.
    const float scale = std::max(width, height);
    // A size of one unit makes the scale below equal to the length covered in the world.
    background->SetSize({1, 1});
    engine::Transform& t = background->GetTransform();
    t.SetLocalScale({scale, scale, 1});
    t.SetPosition({0, 0, t.Position().z});
}

}  // namespace parlor::tilesort
