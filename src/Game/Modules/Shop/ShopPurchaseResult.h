#pragma once

#include <string>

namespace parlor {

// How one purchase attempt through the shop ended.
struct ShopPurchaseResult {
    enum class Outcome {
        // Bought and applied.
        Purchased,
        // The store holds the purchase open (awaiting approval, or the save could not take it
        // yet); it is handed over again later.
        Deferred,
        // Nothing was bought: not on offer, cancelled or refused by the store.
        Failed,
    };
    Outcome Result = Outcome::Failed;
    // Why the purchase failed; empty otherwise.
    std::string Error;
};

}  // namespace parlor
