#pragma once

#include <string>

namespace parlor {

// A save migration: a command recorded by name in the save's AppliedMigrations once applied.
class IMigrationCommand {
public:
    virtual ~IMigrationCommand() = default;
    virtual const std::string& MigrationName() const = 0;
};

}  // namespace parlor
