#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/StoreService/IStoreService.h"

namespace parlor {

// Stand-in for the platform store until a store SDK exists: it sells every product id but the
// ones marked unavailable and answers every purchase with the set outcome (Purchased by default)
// after the set delay (the next frame by default; none: never).
class StoreService final : public VTService<IStoreService> {
public:
    StoreService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    bool IsInitialized() const override { return true; }
    bool IsProductAvailable(const std::string& skuId) const override;
    engine::Task<StorePurchaseResult> PurchaseAsync(std::string skuId) override;
    void FinishTransaction(const std::string& transactionId) override;

    void SetPurchaseAnswer(StorePurchaseOutcome outcome, std::optional<double> delaySeconds) {
        _outcome = outcome;
        _answerDelay = delaySeconds;
    }
    void SetProductAvailable(const std::string& skuId, bool available);
    // Every product id asked for, in order.
    const std::vector<std::string>& PurchaseRequests() const { return _requests; }
    const std::vector<std::string>& FinishedTransactions() const { return _finished; }

private:
    StorePurchaseOutcome _outcome = StorePurchaseOutcome::Purchased;
    std::optional<double> _answerDelay = 0.0;
    std::set<std::string> _unavailable;
    std::vector<std::string> _requests;
    std::vector<std::string> _finished;
    int _nextTransaction = 1;
};

}  // namespace parlor
