#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"

namespace parlor::triplematch {

// Three items of one kind that the idle hint may show together: three on the field, or one or
// two already in the tray with the field items that complete them.
class TRMHintSet {
public:
    enum class State : std::int32_t {
        Pending = 0,  // valid, none of its items collected yet
        Partial = 1,  // a member was collected without a merge (and replaced when possible)
        Merged = 2,   // its kind merged in the tray with one of its members
        Discarded = 3,
    };
    enum class Kind : std::int32_t {
        BoardOnly = 0,
        TrayAssisted = 1,  // tray items first, then field items
    };
    using Member = std::shared_ptr<GameItemModel>;

    TRMHintSet(TRMGameItemType type, std::vector<Member> members) : Type(type), Members(std::move(members)) {}

    bool IsActive() const { return CurrentState == State::Pending || CurrentState == State::Partial; }
    bool Holds(const GameItemModel* item) const;

    TRMGameItemType Type;
    std::vector<Member> Members;
    State CurrentState = State::Pending;
    Kind SetKind = Kind::BoardOnly;
};

}  // namespace parlor::triplematch
