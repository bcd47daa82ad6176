#pragma once

namespace parlor {

class CommandService;
class ServiceLocator;

// Debug actions on the inventory for a tester's panel.
class InventoryCheats {
public:
    explicit InventoryCheats(ServiceLocator& locator);

    void Add10000Coins();

private:
    CommandService* _commandService = nullptr;
};

}  // namespace parlor
