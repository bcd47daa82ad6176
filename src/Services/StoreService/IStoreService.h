#pragma once

#include <string>

#include "engine/async/Task.h"

namespace parlor {

// Deferred: the store keeps the purchase open (an approval is awaited) and hands it over later.
enum class StorePurchaseOutcome { Purchased = 0, Cancelled = 1, Failed = 2, Deferred = 3 };

struct StorePurchaseResult {
    StorePurchaseOutcome Outcome = StorePurchaseOutcome::Failed;
    // The store's id of a completed purchase; empty otherwise.
    std::string TransactionId;
    // Why a purchase failed.
    std::string Error;
};

// The platform's in-app purchase store.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    // The store answered its initialisation and can sell.
    virtual bool IsInitialized() const = 0;
    // The store sells a product under this id.
    virtual bool IsProductAvailable(const std::string& skuId) const = 0;
    // Asks the player to buy one unit; completes with the store's answer.
    virtual engine::Task<StorePurchaseResult> PurchaseAsync(std::string skuId) = 0;
    // The purchase was granted and saved: the store may forget it. Until then a real store hands
    // it over again.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
};

}  // namespace parlor
