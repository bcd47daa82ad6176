/*
 * Creates the tile views for a grid, reveals them one after another and keeps them findable by
 * tile id. Init waits, spawns the views hidden and hands over to DisplayViews; later RefreshViews
 * brings tint and order in line with the grid. The waits are guarded by _attempt: each Init and
 * DeInit raises it, and a coroutine that wakes to another number stops. Views are held through
 * Ref, since a tile may lose its view at any time, even during the reveal.
 */
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"

#include <algorithm>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace parlor::tilesort {

// Shares about one second among the tiles, within the two limits: 40 tiles would give 0.025 s each
// before clamping. Zero is handled first to avoid a division by zero.
float TileSortElementsView::RevealStep(std::size_t viewCount) {
    if (viewCount == 0) return MaxRevealStep;
    return std::clamp(1.0f / static_cast<float>(viewCount), MinRevealStep, MaxRevealStep);
}

// Runs from 0 to 1 and overshoots on the way: at t = 0.5 it is already about 1.09, which gives the
// bounce. Input outside 0 to 1 is clamped.
float TileSortElementsView::OutBack(float t) {
    const float u = std::clamp(t, 0.0f, 1.0f) - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

// Orders by layer first and by row within it, which holds while rows stay below SortingLayerSteps.
// Clickable tiles are ranked with the given top layer whatever their own.
int TileSortElementsView::SortingOrderFor(const Tile& tile, int topTileLayer) {
    return tile.Position.y + SortingLayerSteps * (tile.IsClickable() ? topTileLayer : tile.Layer);
}

engine::Vector3 TileSortElementsView::CalculateTileWorldPosition(const Tile& tile) const {
    engine::Vector3 p = _getCellPosition ? _getCellPosition(tile.Position) : engine::Vector3{};
    // A higher layer and a lower row on screen both bring the tile forward: from a cell at z 0,
    // layer 2 and row 3 give -2.3.
    p.z = p.z - static_cast<float>(tile.Layer) - 0.1f * static_cast<float>(tile.Position.y);
    if (tile.IsStacked)
        for (const Tile* child : tile.Children)
            if (child->IsStacked) p.y -= StackedOffset;
    return p;
}

// Call DeInit before starting over: clearing _cells only forgets the old views and does not cut
// their tap connections. The grid is held by reference across the wait, so DeInit must also run
// before the grid is destroyed.
engine::Task<void> TileSortElementsView::Init(TileGrid& tileGrid, std::function<engine::Vector3(Vector2Int)> getCellPosition) {
    _getCellPosition = std::move(getCellPosition);
    _cells.clear();
    _revealed = false;
    _grid = &tileGrid;
    const int attempt = ++_attempt;
    co_await engine::Delay(InitDelay);
    // A retry or the level's end while it waited: this grid may be gone.
    if (attempt != _attempt) co_return;
    const int topTileLayer = tileGrid.GetHighestTileLayer() + 1;
    for (Tile* tile : tileGrid.AllTiles())
        if (TileSortBoardItemView* view = SpawnView(*tile, topTileLayer, false)) RegisterCellView(tile->Id, *view);
    co_await DisplayViews(attempt);
    if (attempt == _attempt) _revealed = true;
}

// Returns null when there is no config, no look for the tile or no view in the template, and the
// caller then registers nothing.
TileSortBoardItemView* TileSortElementsView::SpawnView(Tile& tile, int topTileLayer, bool activate) {
    std::string templateKey;
    StoneSprites sprites;
    if (!cfg || !cfg->TryGetItemView(tile.Type, tile.Shape, templateKey, sprites)) return nullptr;
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(templateKey, &GetGameObject());
    auto* view = object ? object->GetComponent<TileSortBoardItemView>() : nullptr;
    if (!view) return nullptr;
    object->GetTransform().SetPosition(CalculateTileWorldPosition(tile));
    view->Init(sprites, cfg->inactiveTint, tile);
    if (_hapticsService) view->SetServices(*_hapticsService);
    else view->SetAudioPresenter();
    // Has to follow Init, because the order is computed from the tile stored there.
    view->ConfigureLayerOrder(tile.Position.y);
    view->SetSortingGroupSortingLayers(SortingOrderFor(tile, topTileLayer));
    view->SetSortingGroupMaxSortingLayer(SortingLayerSteps * topTileLayer + SortingLayerSteps);
    if (auto* id = object->GetComponent<AutomatedInteractionId>()) id->SetRuntimeSubId(std::to_string(tile.Id));
    // Init asks for inactive objects, so no tile shows at full size before its turn in the reveal.
    object->SetActive(activate);
    // The handler captures this, so the connection is kept for DeInit to cut.
    _taps.push_back(view->OnTileClicked().Connect([this](Tile& t) { _onClicked.Emit(t); }));
    return view;
}

engine::Task<void> TileSortElementsView::DisplayViews(int attempt) {
    std::vector<engine::Ref<TileSortBoardItemView>> views;
    for (auto& [id, ref] : _cells)
        if (ref.Get()) views.push_back(ref);
    // Bottom layer first, then by row and column, so the board builds up from below. The map's own
    // order plays no part.
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
        const Tile& x = *a.Get()->GetTile();
        const Tile& y = *b.Get()->GetTile();
        if (x.Layer != y.Layer) return x.Layer < y.Layer;
        if (x.Position.y != y.Position.y) return x.Position.y < y.Position.y;
        return x.Position.x < y.Position.x;
    });
    const float step = RevealStep(views.size());
    std::vector<engine::Task<void>> bounces;
    for (const engine::Ref<TileSortBoardItemView>& ref : views) {
        // Taps are taken during the reveal: a tile matched away has lost its view, and a retry
        // or the level's end stops the reveal of a board that is no longer this one.
        if (attempt != _attempt) break;
        TileSortBoardItemView* view = ref.Get();
        if (!view) continue;
        engine::Transform& transform = view->GetTransform();
        // The template's scale is saved before it is zeroed, as it is the size the bounce must end
        // on.
        const engine::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale({0, 0, 0});
        view->GetGameObject().SetActive(true);
        view->MakeActive(view->GetTile()->IsClickable());
        bounces.push_back(ScaleBounce(view, scale, RevealDuration));
        co_await engine::Delay(step);
    }
    // Named first: g++ 12 destroys a temporary argument of an awaited call twice.
    engine::Task<void> all = engine::WhenAll(std::move(bounces));
    // Also reached when the loop breaks off, so bounces already made are still awaited and
    // surviving tiles end at full size.
    co_await all;
}

// The end test comes before the division, so a duration of 0 goes straight to full size. The last
// step writes the exact target instead of a value close to it.
engine::Task<void> TileSortElementsView::ScaleBounce(engine::Ref<TileSortBoardItemView> view, engine::Vector3 targetScale, float duration) {
    float elapsed = 0;
    for (;;) {
        TileSortBoardItemView* v = view.Get();
        if (!v) co_return;
        if (elapsed >= duration) {
            v->GetTransform().SetLocalScale(targetScale);
            co_return;
        }
        v->GetTransform().SetLocalScale(targetScale * OutBack(elapsed / duration));
        co_await engine::NextFrame();
        // Looked up again because the view may have been destroyed during the frame just waited
        // for.
        v = view.Get();
        if (!v) co_return;
        elapsed += v->GetGameObject().GetEngine().GetTime().DeltaTime();
    }
}

TileSortBoardItemView* TileSortElementsView::GetCellView(int tileId) const {
    auto it = _cells.find(tileId);
    return it == _cells.end() ? nullptr : it->second.Get();
}

bool TileSortElementsView::RemoveCellView(int tileId) { return _cells.erase(tileId) > 0; }

void TileSortElementsView::RegisterCellView(int tileId, TileSortBoardItemView& view) { _cells[tileId] = &view; }

// Matches the tile's own Position, not the other cells it covers. Among several it takes the
// highest layer.
TileSortBoardItemView* TileSortElementsView::GetTopCellView(Vector2Int position) const {
    TileSortBoardItemView* top = nullptr;
    for (const auto& [id, ref] : _cells) {
        TileSortBoardItemView* view = ref.Get();
        if (!view || view->GetTile()->Position != position) continue;
        // A tile parked under the tray keeps its board cell but no longer stands there.
        if (_grid && _grid->IsInExtraSpace(*view->GetTile())) continue;
        if (!top || view->GetTile()->Layer > top->GetTile()->Layer) top = view;
    }
    return top;
}

engine::Vector3 TileSortElementsView::GetGameFieldBound() const {
    if (_cells.empty() || !_grid || !_getCellPosition) return {};
    // The limits start inverted, so a grid without tiles leaves minRow above maxRow and gives the
    // zero vector below.
    int minRow = 1 << 30, minColumn = 1 << 30, maxRow = -(1 << 30), maxColumn = -(1 << 30);
    for (const Tile* tile : _grid->AllTiles()) {
        minRow = std::min(minRow, tile->Position.y);
        minColumn = std::min(minColumn, tile->Position.x);
        maxRow = std::max(maxRow, tile->Position.y + tile->Dimensions.y - 1);
        maxColumn = std::max(maxColumn, tile->Position.x + tile->Dimensions.x - 1);
    }
    if (minRow > maxRow) return {};
    // Halving rounds down: columns 0 to 13 give 6, and a 2 × 2 footprint placed there covers 6 and
    // 7, the middle pair.
    return _getCellPosition({minColumn + (maxColumn - minColumn) / 2, minRow + (maxRow - minRow) / 2});
}

// To be called after the grid changes, since taking one tile can uncover others. Only Stone tiles
// are updated, and those without a view are skipped.
void TileSortElementsView::RefreshViews(const TileGrid& grid) {
    const int topLayer = grid.GetHighestTileLayer();
    for (Tile* tile : grid.AllTiles()) {
        if (tile->Type != TileType::Stone) continue;
        TileSortBoardItemView* view = GetCellView(tile->Id);
        if (!view) continue;
        view->MakeActive(tile->IsClickable());
        view->SetSortingGroupSortingLayers(SortingOrderFor(*tile, topLayer));
    }
}

void TileSortElementsView::DeInit() {
    // Raised first, so an Init or reveal still waiting stops when it wakes and does not touch a
    // grid that may be gone.
    ++_attempt;
    for (auto& [id, ref] : _cells)
        if (TileSortBoardItemView* view = ref.Get()) view->DeInit();
    for (engine::Connection& tap : _taps) tap.Disconnect();
    _taps.clear();
}

}  // namespace parlor::tilesort
