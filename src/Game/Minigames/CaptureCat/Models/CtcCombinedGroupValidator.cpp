/*
 * Checks combined groups in level data and words each problem as a message. Validate buckets the
 * level's blocks by group id and puts each bucket through the size, axis lock and connection
 * checks, collecting what it finds. ValidateGroupCandidate applies the same rules to one proposed
 * group and stops at the first that fails. Both rely on AreBlocksConnected, a flood fill over
 * blocks whose cells touch.
 */
#include "Game/Minigames/CaptureCat/Models/CtcCombinedGroupValidator.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/format.h>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"

namespace parlor::capturecat {

namespace {

bool HasAxisLock(const CtcBlock& block) {
    // Gimmicks is tested before it is dereferenced; a block without any has no lock.
    return block.Gimmicks && std::ranges::any_of(*block.Gimmicks, [](const CtcGimmick& g) { return g.Type == CtcGimmickType::AxisLock; });
}

}  // namespace

// Depth-first fill from block 0. Contact may be indirect: if A touches B and B touches C, the
// three are connected even when A and C are apart.
bool CtcCombinedGroupValidator::AreBlocksConnected(const std::vector<const CtcBlock*>& blocks) {
    if (blocks.size() < 2) return true;
    std::vector<bool> reached(blocks.size(), false);
    std::vector<std::size_t> stack{0};
    reached[0] = true;
    while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (reached[i] || !CtcBoardModel::CellsTouch(blocks[at]->Cells, blocks[i]->Cells)) continue;
            // Marked when pushed, not when popped, so no block is stacked twice and the loop ends.
            reached[i] = true;
            stack.push_back(i);
        }
    }
    return std::ranges::all_of(reached, [](bool r) { return r; });
}

bool CtcCombinedGroupValidator::Validate(const CaptureCatLevelData* level, std::vector<std::string>& errors) {
    if (!level || level->Blocks.empty()) return true;
    // The caller's list may already hold messages, so the result compares sizes instead of testing
    // for empty.
    const std::size_t before = errors.size();
    // Keeps the ids in order of first appearance, which the sorted map would lose: blocks with ids
    // 7, 3, 7 report group 7 before group 3.
    std::vector<std::int32_t> order;
    std::map<std::int32_t, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < level->Blocks.size(); ++i) {
        const std::int32_t id = level->Blocks[i].CombinedGroupId;
        if (id <= 0) continue;
        if (!groups.contains(id)) order.push_back(id);
        groups[id].push_back(i);
    }
    for (const std::int32_t id : order) {
        const std::vector<std::size_t>& members = groups[id];
        if (members.size() < 2) {
            errors.push_back(fmt::format("Combined group {} has only {} member(s); groups must have at least 2 members.", id, members.size()));
            // A lone member gets the size message alone; its axis lock is not looked at.
            continue;
        }
        std::vector<const CtcBlock*> blocks;
        for (const std::size_t index : members) {
            blocks.push_back(&level->Blocks[index]);
            if (HasAxisLock(level->Blocks[index]))
                errors.push_back(fmt::format(
                    "Combined group {} contains block index {} with an AxisLock gimmick; AxisLock is not allowed in combined groups.", id, index));
        }
        if (!AreBlocksConnected(blocks))
            errors.push_back(fmt::format("Combined group {} is not connected; members must touch via at least one shared cell edge.", id));
    }
    return errors.size() == before;
}

bool CtcCombinedGroupValidator::ValidateGroupCandidate(const std::vector<const CtcBlock*>* candidateBlocks, std::vector<std::string>& errors) {
    // A null list gets the same message as one that is too short.
    if (!candidateBlocks || candidateBlocks->size() < 2) {
        errors.emplace_back("Select at least 2 blocks.");
        return false;
    }
    if (std::ranges::any_of(*candidateBlocks, [](const CtcBlock* block) { return HasAxisLock(*block); })) {
        errors.emplace_back("AxisLock is not allowed in combined groups.");
        return false;
    }
    if (!AreBlocksConnected(*candidateBlocks)) {
        errors.emplace_back("Blocks are not connected via shared cell edges.");
        return false;
    }
    return true;
}

}  // namespace parlor::capturecat
