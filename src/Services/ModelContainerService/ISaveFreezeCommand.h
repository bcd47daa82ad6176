#pragma once

namespace parlor {

// Marks the command that freezes and unfreezes the save: after a chain whose outermost command
// is one (or derives from one), the save is written even while frozen, so that the flag itself
// reaches the store both ways.
class ISaveFreezeCommand {
public:
    virtual ~ISaveFreezeCommand() = default;
};

}  // namespace parlor
