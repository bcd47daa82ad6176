/*
 * Holds the live state of one level and answers lookups by cell, id and group. Initialising copies
 * the level into models whose ids come from their list positions, and the queries then scan those
 * lists, skipping blocks or cats whose state rules them out. Lookups return the shared model
 * itself, so a caller that changes it changes the board. Combined groups are blocks with the same
 * positive group id; two searches spread through touching cells, one to find the blocks connected
 * to a given one, the other to split a group that has come apart.
 */
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

namespace {

// Works for each of the model lists because their elements are shared pointers with an Id; an
// unknown id gives null.
template <class List>
auto FirstWithId(const List& list, std::int32_t id) -> typename List::value_type {
    const auto it = std::ranges::find_if(list, [&](const auto& item) { return item->Id == id; });
    return it == list.end() ? nullptr : *it;
}

bool Contains(const ICollisionContext::BlockList& list, const CtcBlockModel* block) {
    return std::ranges::any_of(list, [&](const auto& member) { return member.get() == block; });
}

}  // namespace

// Every list and set is cleared before it is filled, so calling this again replaces the previous
// level.
void CtcBoardModel::InitializeFromLevel(const CaptureCatLevelData& level) {
    _floorPositions.clear();
    for (const CtcFloor& floor : level.Floors) _floorPositions.insert(floor.Position);
    _blocks.clear();
    for (std::size_t i = 0; i < level.Blocks.size(); ++i)
        _blocks.push_back(std::make_shared<CtcBlockModel>(CtcBlockModel::FromLevelData(level.Blocks[i], static_cast<std::int32_t>(i))));
    _cats.clear();
    for (std::size_t i = 0; i < level.Cats.size(); ++i)
        _cats.push_back(std::make_shared<CtcCatModel>(CtcCatModel::FromLevelData(level.Cats[i], static_cast<std::int32_t>(i))));
    _catBoxes.clear();
    _catBoxPositions.clear();
    // Queued cats are numbered after the loose ones, and each box's range starts where the last
    // ended, so ids don't clash. With 5 loose cats and boxes holding 3 and 2, the boxes are given
    // starting ids 5 and 8.
    auto nextCatId = static_cast<std::int32_t>(level.Cats.size());
    for (std::size_t j = 0; j < level.CatBoxes.size(); ++j) {
        const CtcCatBox& box = level.CatBoxes[j];
        _catBoxes.push_back(std::make_shared<CtcCatBoxModel>(CtcCatBoxModel::FromLevelData(box, static_cast<std::int32_t>(j), nextCatId)));
        nextCatId += static_cast<std::int32_t>(box.Cats.size());
        _catBoxPositions.insert(box.Position);
    }
}

// The excluded block lets a caller test cells for a block without it colliding with itself; null
// excludes none.
bool CtcBoardModel::IsOccupiedByBlock(Vector2Int pos, const CtcBlockModel* excludeBlock) const {
    return std::ranges::any_of(_blocks, [&](const auto& block) { return block.get() != excludeBlock && !block->IsGone() && block->Occupies(pos); });
}

bool CtcBoardModel::IsOccupiedByBlockExcept(Vector2Int pos, const BlockList* excludeBlocks) const {
    return std::ranges::any_of(_blocks, [&](const auto& block) {
        return !block->IsGone() && !(excludeBlocks && Contains(*excludeBlocks, block.get())) && block->Occupies(pos);
    });
}

// Only an Idle cat is found, and the output is set to null on failure, so no earlier result
// lingers in it.
bool CtcBoardModel::TryGetCatAt(Vector2Int pos, std::shared_ptr<CtcCatModel>& cat) const {
    const auto it = std::ranges::find_if(_cats, [&](const auto& c) { return c->Position == pos && c->State() == CtcCatState::Idle; });
    if (it == _cats.end()) {
        cat = nullptr;
        return false;
    }
    cat = *it;
    return true;
}

// Broader than TryGetCatAt: cats that are spawning or being captured still count here.
bool CtcBoardModel::HasNonCapturedCatAt(Vector2Int pos) const {
    return std::ranges::any_of(_cats, [&](const auto& c) { return c->Position == pos && c->State() != CtcCatState::Captured; });
}

// Matches the cell the box opens onto, while TryGetCatBoxAt matches the cell the box itself stands
// on.
bool CtcBoardModel::TryGetCatBoxOpeningAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& catBox) const {
    const auto it = std::ranges::find_if(_catBoxes, [&](const auto& box) { return box->OpeningCell() == pos; });
    catBox = it == _catBoxes.end() ? nullptr : *it;
    return catBox != nullptr;
}

std::shared_ptr<CtcBlockModel> CtcBoardModel::GetBlockById(std::int32_t id) const { return FirstWithId(_blocks, id); }

std::shared_ptr<CtcCatModel> CtcBoardModel::GetCat(std::int32_t id) const { return FirstWithId(_cats, id); }

// Compares addresses, not values, to get from a plain reference back to the board's shared
// pointer; a copy of a cat gives null.
std::shared_ptr<CtcCatModel> CtcBoardModel::GetCat(const CtcCatModel& model) const {
    const auto it = std::ranges::find_if(_cats, [&](const auto& c) { return c.get() == &model; });
    return it == _cats.end() ? nullptr : *it;
}

std::shared_ptr<CtcCatBoxModel> CtcBoardModel::GetCatBoxById(std::int32_t id) const { return FirstWithId(_catBoxes, id); }

bool CtcBoardModel::TryGetCatBoxAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& catBox) const {
    const auto it = std::ranges::find_if(_catBoxes, [&](const auto& box) { return box->Position == pos; });
    catBox = it == _catBoxes.end() ? nullptr : *it;
    return catBox != nullptr;
}

// Members in BeingDestroyed are still included, unlike in the two connectivity searches below,
// which skip them.
ICollisionContext::BlockList CtcBoardModel::GetCombinedGroupMembers(std::int32_t groupId) const {
    BlockList members;
    if (groupId < 1) return members;
    for (const auto& block : _blocks)
        if (block->CombinedGroupId() == groupId && block->State() != CtcBlockState::Destroyed) members.push_back(block);
    return members;
}

// Grows the output from the start block, which is put in without a state check, even if it has no
// group or is already gone.
void CtcBoardModel::GetConnectedCombinedComponent(const std::shared_ptr<CtcBlockModel>& start, BlockList& output) const {
    output.clear();
    if (!start) return;
    output.push_back(start);
    const std::int32_t group = start->CombinedGroupId();
    if (group < 1) return;
    // Passes repeat until one adds nothing, since a block may touch only a member found later in
    // the list. For blocks listed A, B, C, where B touches only C and C touches A, the first pass
    // from A adds C and the second adds B.
    for (bool added = true; added;) {
        added = false;
        for (const auto& block : _blocks) {
            if (block->CombinedGroupId() != group || block->IsGone() || Contains(output, block.get())) continue;
            if (std::ranges::any_of(output, [&](const auto& member) { return CellsTouch(member.get(), block.get()); })) {
                output.push_back(block);
                added = true;
            }
        }
    }
}

// Returns true only if some block's group id changed. Blocks that are gone don't count as links,
// so removing the middle of a chain separates its ends.
bool CtcBoardModel::SplitCombinedGroupAfterDestruction(std::int32_t groupId) {
    if (groupId < 1) return false;
    BlockList members;
    for (const auto& block : _blocks)
        if (block->CombinedGroupId() == groupId && !block->IsGone()) members.push_back(block);
    if (members.empty()) return false;
    // A lone survivor has no partner left, so it becomes a single block.
    if (members.size() == 1) {
        members.front()->ClearCombinedGroup();
        return true;
    }
    std::vector<BlockList> components;
    std::vector<bool> placed(members.size(), false);
    // Each member not yet placed seeds a new component, which then absorbs everything it can
    // reach; in the end each member is in exactly one component.
    for (std::size_t first = 0; first < members.size(); ++first) {
        if (placed[first]) continue;
        BlockList component{members[first]};
        placed[first] = true;
        for (bool added = true; added;) {
            added = false;
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (placed[i]) continue;
                if (std::ranges::any_of(component, [&](const auto& c) { return CellsTouch(c.get(), members[i].get()); })) {
                    component.push_back(members[i]);
                    placed[i] = true;
                    added = true;
                }
            }
        }
        components.push_back(std::move(component));
    }
    // Still in one piece, so the group keeps its id.
    if (components.size() == 1) return false;
    // New ids start above the highest on the board, gone blocks included, so they can't merge with
    // another group. If group 2 splits into parts of 2, 1 and 2 blocks and the highest id is 3,
    // the parts get 4, 0 and 5.
    std::int32_t next = 0;
    for (const auto& block : _blocks) next = std::max(next, block->CombinedGroupId());
    for (const BlockList& component : components) {
        if (component.size() == 1) {
            component.front()->ClearCombinedGroup();
            continue;
        }
        ++next;
        for (const auto& block : component) block->SetCombinedGroup(next);
    }
    return true;
}

bool CtcBoardModel::CellsTouch(const CtcBlockModel* a, const CtcBlockModel* b) { return a && b && CellsTouch(a->Cells, b->Cells); }

// Cells touch when they share an edge, that is at a distance of exactly 1 in x plus y: (1, 1)
// touches (1, 2), but not the diagonal (2, 2), whose distance is 2. Two empty lists, or one, never
// touch.
bool CtcBoardModel::CellsTouch(const std::vector<Vector2Int>& a, const std::vector<Vector2Int>& b) {
    for (Vector2Int p : a)
        for (Vector2Int q : b)
            if (std::abs(p.x - q.x) + std::abs(p.y - q.y) == 1) return true;
    return false;
}

}  // namespace parlor::capturecat
