/*
 * Tests membership by pointer identity, so another item of the same kind does not match.
 */
#include "Game/Minigames/TripleMatch/Hints/TRMHintSet.h"

#include <algorithm>

namespace parlor::triplematch {

bool TRMHintSet::Holds(const GameItemModel* item) const {
    return std::ranges::any_of(Members, [item](const Member& member) { return member.get() == item; });
}

}  // namespace parlor::triplematch
