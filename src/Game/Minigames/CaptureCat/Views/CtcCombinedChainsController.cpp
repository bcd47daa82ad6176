/*
 * Stamps chain links along the seams inside each combined group and files them by group id, each
 * entry carrying the ids of the two blocks it joins. Those ids drive everything after the build:
 * they pick the links that break, the links that are destroyed, and the group a surviving link is
 * filed under once group ids change. For a block that leaves, the break comes first, then the
 * removal, then the re-filing. The set of owner pairs that have already broken keeps a seam from
 * bursting twice when both of its blocks go.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor::capturecat {

namespace {

// The tolerance is relative, a millionth of the larger magnitude, so around 2.0 a gap under
// 0.000002 passes. The tiny floor matters for two zeros: the comparison is strict, and 0 < 0 would
// call them different.
bool ChainApproximately(float x, float y) {
    return std::abs(x - y) < std::max(1e-6f * std::max(std::abs(x), std::abs(y)), std::numeric_limits<float>::denorm_min() * 8);
}

std::string ChainCell(Vector2Int cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

}  // namespace

// At least one stamp keeps the division by the count in BuildForGroup valid. Padding stays under a
// half so that 1 - 2p is positive and the links keep their order; at 0.45 they crowd into the
// middle tenth of the edge.
CtcCombinedChainsController::CtcCombinedChainsController(std::string chainTemplate, CellToWorld cellToWorldConverter, FindBlockWidget boardLayout,
                                                         std::shared_ptr<CtcBoardModel> board, engine::GameObject& fallbackParent,
                                                         std::int32_t stampsPerCellEdge, float endPadding)
    : _chainPrefab(std::move(chainTemplate)),
      _cellToWorldConverter(std::move(cellToWorldConverter)),
      _boardLayout(std::move(boardLayout)),
      _board(std::move(board)),
      _fallbackParent(&fallbackParent),
      _stampsPerCellEdge(std::max(stampsPerCellEdge, 1)),
      _endPadding(std::clamp(endPadding, 0.0f, 0.45f)) {}

void CtcCombinedChainsController::BuildForAllGroups() {
    Clear();
    // Clear leaves this set alone, so a fresh build must empty it, or new links between the same
    // two blocks would be skipped when they should break.
    _breakAnimationsTriggered.clear();
    if (_chainPrefab.empty() || !_board || !_cellToWorldConverter) return;
    std::set<std::int32_t> built;
    for (const auto& block : _board->Blocks()) {
        const std::int32_t group = block ? block->CombinedGroupId() : 0;
        // Members share their group id, so the first one met builds the whole group and the rest
        // are skipped. An id of 0 or less means the block is in no group.
        if (group > 0 && built.insert(group).second) BuildForGroup(group);
    }
}

// Works in two passes: evenly spaced links along each shared cell edge, then one bridging link at
// each point where two edges of the same block pair meet in line. It appends to the group's list,
// so a second call without Clear would double the links.
void CtcCombinedChainsController::BuildForGroup(std::int32_t groupId) {
    _groupBuffer = _board->GetCombinedGroupMembers(groupId);
    if (_groupBuffer.size() < 2) return;
    _edgeBuffer.clear();
    CtcGroupEdgeClassifier::CollectSharedEdges(_groupBuffer, _edgeBuffer);
    if (_edgeBuffer.empty()) return;
    std::vector<ChainEntry>& chains = _chainsByGroupId[groupId];
    const float n = static_cast<float>(_stampsPerCellEdge), p = _endPadding;
    for (const auto& edge : _edgeBuffer) {
        const engine::Vector3 a = _cellToWorldConverter(edge.CellA), b = _cellToWorldConverter(edge.CellB);
        const engine::Vector3 middle = (a + b) * 0.5f;
        // The step from a to b turned a quarter: along the seam, one cell long.
        const engine::Vector3 along{-(b.y - a.y), b.x - a.x, 0};
        const float rotation = edge.IsHorizontalSeam() ? 0.0f : 90.0f;
        engine::GameObject* parent = SeamParent(edge.OwnerA->Id, edge.OwnerB->Id);
        for (std::int32_t i = 0; i < _stampsPerCellEdge; ++i) {
            // Offset from the seam's middle, in cell lengths. With 2 stamps and padding 0.1, i = 0
            // gives 0.8 * 0.25 + 0.1 - 0.5 = -0.2 and i = 1 gives +0.2.
            const float t = (1 - 2 * p) * (static_cast<float>(i) + 0.5f) / n + p - 0.5f;
            const std::string name = "Chain_g" + std::to_string(groupId) + "_" + ChainCell(edge.CellA) + "_" + ChainCell(edge.CellB) + "_" + std::to_string(i);
            if (CtcCombinedChainWidget* link = Stamp(middle + along * t, rotation, parent, name))
                chains.push_back({link, edge.OwnerA->Id, edge.OwnerB->Id});
        }
    }
    for (size_t j = 0; j < _edgeBuffer.size(); ++j)
        for (size_t k = j + 1; k < _edgeBuffer.size(); ++k) {
            const auto& e1 = _edgeBuffer[j];
            const auto& e2 = _edgeBuffer[k];
            // The same two blocks may be named in either order on different edges, so both orders
            // count as a match. Edges of different pairs get no bridge, since a link belongs to
            // exactly one pair.
            const bool sameOwners = (e1.OwnerA == e2.OwnerA && e1.OwnerB == e2.OwnerB) || (e1.OwnerA == e2.OwnerB && e1.OwnerB == e2.OwnerA);
            Boundary boundary;
            if (!sameOwners || !TryGetEdgeBoundary(e1, e2, boundary)) continue;
            const std::string name = "Chain_g" + std::to_string(groupId) + "_bridge_" + std::to_string(j) + "_" + std::to_string(k);
            if (CtcCombinedChainWidget* link = Stamp(boundary.Position, boundary.Rotation, SeamParent(e1.OwnerA->Id, e1.OwnerB->Id), name))
                chains.push_back({link, e1.OwnerA->Id, e1.OwnerB->Id});
        }
    // Taking the reference above created the bucket, so it goes again when no link could be
    // stamped.
    if (chains.empty()) _chainsByGroupId.erase(groupId);
}

// Succeeds only for two seams of the same direction, on the same line and exactly one cell apart.
// With unit cells, horizontal seams centred on (0, 0.5) and (1, 0.5) meet at (0.5, 0.5). On
// failure the caller must not use the boundary.
bool CtcCombinedChainsController::TryGetEdgeBoundary(const CtcGroupEdgeClassifier::SharedEdge& e1, const CtcGroupEdgeClassifier::SharedEdge& e2,
                                                     Boundary& boundary) const {
    if (e1.IsHorizontalSeam() != e2.IsHorizontalSeam()) return false;
    const engine::Vector3 a1 = _cellToWorldConverter(e1.CellA), b1 = _cellToWorldConverter(e1.CellB);
    const engine::Vector3 a2 = _cellToWorldConverter(e2.CellA), b2 = _cellToWorldConverter(e2.CellB);
    const float u = std::hypot(b1.x - a1.x, b1.y - a1.y);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(u > 0)) return false;
    const engine::Vector3 m1 = (a1 + b1) * 0.5f, m2 = (a2 + b2) * 0.5f;
    if (e1.IsHorizontalSeam()) {
        if (!ChainApproximately(m1.y, m2.y) || !ChainApproximately(std::abs(m1.x - m2.x), u)) return false;
        boundary.Rotation = 0;
    } else {
        if (!ChainApproximately(m1.x, m2.x) || !ChainApproximately(std::abs(m1.y - m2.y), u)) return false;
        boundary.Rotation = 90;
    }
    boundary.Position = (m1 + m2) * 0.5f;
    return true;
}

// Links hang on the block with the smaller id, so they move with it.
engine::GameObject* CtcCombinedChainsController::SeamParent(std::int32_t ownerA, std::int32_t ownerB) const {
    if (_boardLayout) {
        // Sorting the ids gives every link of a pair the same parent, whichever way round an edge
        // names its owners. The other block, then the fallback parent, steps in when no widget is
        // found.
        const std::int32_t first = ownerA <= ownerB ? ownerA : ownerB, second = ownerA <= ownerB ? ownerB : ownerA;
        if (CtcBlockWidget* widget = _boardLayout(first)) return &widget->GetGameObject();
        if (CtcBlockWidget* widget = _boardLayout(second)) return &widget->GetGameObject();
    }
    return _fallbackParent.Get();
}

// Returns null when there is no parent or the template is not registered; the callers then record
// no entry.
CtcCombinedChainWidget* CtcCombinedChainsController::Stamp(engine::Vector3 world, float rotation, engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::TemplateRegistry& templates = parent->GetEngine().Templates();
    if (!templates.Has(_chainPrefab)) return nullptr;
    engine::GameObject* object = templates.Instantiate(_chainPrefab, parent);
    CtcCombinedChainWidget* link = object ? object->GetComponent<CtcCombinedChainWidget>() : nullptr;
    if (!link) return nullptr;
    object->SetName(name);
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(world);
    transform.SetLocalRotation(rotation);
    // One unit a cell whatever the parent's scale.
    const engine::Vector3 parentScale = parent->GetTransform().LossyScale();
    const engine::Vector3 a = _cellToWorldConverter({0, 0}), b = _cellToWorldConverter({1, 0});
    const float cell = std::hypot(b.x - a.x, b.y - a.y);
    // Dividing by the parent's scale cancels it out: a 0.8 cell under a parent scaled by 2 gets
    // 0.4 locally and measures 0.8 in the world. With a zero parent scale the link keeps the scale
    // it was instantiated with.
    if (parentScale.x != 0 && parentScale.y != 0) transform.SetLocalScale({cell / parentScale.x, cell / parentScale.y, 1});
    link->Setup();
    return link;
}

// Looks the links up by the block's current group id, so it has to run while the block still
// carries the id its links are filed under; otherwise nothing plays.
void CtcCombinedChainsController::NotifyBlockStartingDestruction(const std::shared_ptr<CtcBlockModel>& block) {
    if (!block || block->CombinedGroupId() <= 0) return;
    const auto found = _chainsByGroupId.find(block->CombinedGroupId());
    if (found == _chainsByGroupId.end()) return;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<engine::Ref<CtcCombinedChainWidget>>> breaking;
    std::vector<std::pair<std::int32_t, std::int32_t>> order;
    for (const ChainEntry& entry : found->second) {
        // Pairs are only marked as broken in the second loop. Marking them here would make the
        // first link of a pair shut out its remaining links.
        if (!entry.Involves(block->Id) || _breakAnimationsTriggered.contains(entry.OrderedOwnerPair())) continue;
        auto& links = breaking[entry.OrderedOwnerPair()];
        // The map sorts by id pair, so this list keeps the order in which the pairs were first
        // met.
        if (links.empty()) order.push_back(entry.OrderedOwnerPair());
        links.push_back(entry.Widget);
    }
    for (const auto& pair : order) {
        _breakAnimationsTriggered.insert(pair);
        for (const auto& link : breaking[pair])
            if (CtcCombinedChainWidget* widget = link.Get()) widget->PlayBreak();
    }
}

void CtcCombinedChainsController::DestroyWidget(const engine::Ref<CtcCombinedChainWidget>& widget) {
    if (CtcCombinedChainWidget* link = widget.Get()) link->GetEngine().Destroy(&link->GetGameObject());
}

// Searches every group instead of trusting the block's own group id, so it still finds the links
// after that id has changed.
void CtcCombinedChainsController::RemoveChainsInvolving(const std::shared_ptr<CtcBlockModel>& block) {
    if (!block) return;
    for (auto& [group, chains] : _chainsByGroupId)
        for (auto it = chains.end(); it != chains.begin();) {
            --it;
            if (!it->Involves(block->Id)) continue;
            // Forgetting the pair lets links built later between the same ids break again.
            _breakAnimationsTriggered.erase(it->OrderedOwnerPair());
            DestroyWidget(it->Widget);
            // The walk runs backwards: erase returns the position after the removed entry, and the
            // next decrement lands on the one before it.
            it = chains.erase(it);
        }
    std::erase_if(_chainsByGroupId, [](const auto& group) { return group.second.empty(); });
}

// Files each link under owner A's group, or owner B's when A is gone or ungrouped, and destroys it
// when neither has one. A link with one grouped owner left survives, so RemoveChainsInvolving must
// come first for a block that leaves.
void CtcCombinedChainsController::RebucketChainsByOwners() {
    if (_chainsByGroupId.empty() || !_board) return;
    _rebucketScratch.clear();
    // Everything moves to the scratch list before any re-filing, because adding buckets to the map
    // during the walk could visit entries twice.
    for (auto& [group, chains] : _chainsByGroupId)
        for (ChainEntry& entry : chains) _rebucketScratch.push_back(std::move(entry));
    _chainsByGroupId.clear();
    for (ChainEntry& entry : _rebucketScratch) {
        std::int32_t group = 0;
        if (const auto a = _board->GetBlockById(entry.OwnerAId); a && a->CombinedGroupId() > 0)
            group = a->CombinedGroupId();
        else if (const auto b = _board->GetBlockById(entry.OwnerBId))
            group = std::max(b->CombinedGroupId(), 0);
        if (group < 1)
            DestroyWidget(entry.Widget);
        else
            _chainsByGroupId[group].push_back(std::move(entry));
    }
    _rebucketScratch.clear();
}

void CtcCombinedChainsController::Clear() {
    for (const auto& [group, chains] : _chainsByGroupId)
        for (const ChainEntry& entry : chains) DestroyWidget(entry.Widget);
    _chainsByGroupId.clear();
}

// Links that no longer exist are left out, so the result can be shorter than the stored list.
std::vector<CtcCombinedChainWidget*> CtcCombinedChainsController::GetChainsForGroup(std::int32_t groupId) const {
    std::vector<CtcCombinedChainWidget*> links;
    if (const auto found = _chainsByGroupId.find(groupId); found != _chainsByGroupId.end())
        for (const ChainEntry& entry : found->second)
            if (CtcCombinedChainWidget* widget = entry.Widget.Get()) links.push_back(widget);
    return links;
}

}  // namespace parlor::capturecat
