#pragma once

namespace parlor {

class CommandService;
class ContextBase;

// Debug actions on lives for a tester's panel.
class LivesCheats {
public:
    explicit LivesCheats(ContextBase& context);

    // Grants one two-hour endless-life item, opening or extending the window.
    void AddInfiniteLife2h();
    void RemoveInfiniteLives();
    void ResetFreeInfiniteLifeGiftFlag();

private:
    CommandService* _commandService = nullptr;
};

}  // namespace parlor
