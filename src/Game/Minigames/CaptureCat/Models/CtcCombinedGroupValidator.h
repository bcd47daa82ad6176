#pragma once

#include <string>
#include <vector>

namespace parlor::capturecat {

class CaptureCatLevelData;
struct CtcBlock;

// Checks a level's combined groups: two or more members, no axis lock, edge-connected. The game
// only logs what it finds; the board is built as the file says.
struct CtcCombinedGroupValidator {
    // One message per problem appended to `errors`; true when none was.
    static bool Validate(const CaptureCatLevelData* level, std::vector<std::string>& errors);
    // An authoring check of blocks proposed as a new group.
    static bool ValidateGroupCandidate(const std::vector<const CtcBlock*>* candidateBlocks, std::vector<std::string>& errors);
    // Fewer than two blocks are connected; otherwise every block is reached over shared edges.
    static bool AreBlocksConnected(const std::vector<const CtcBlock*>& blocks);
};

}  // namespace parlor::capturecat
