/*
 * Answers purchases with a preset outcome after a simulated wait and records the requested
 * products and finished transactions, in order, for the caller to read back.
 */
#include "Services/StoreService/StoreService.h"

#include "Utilities/SimulatedAnswer.h"

namespace parlor {

bool StoreService::IsProductAvailable(const std::string& skuId) const { return !skuId.empty() && !_unavailable.contains(skuId); }

void StoreService::SetProductAvailable(const std::string& skuId, bool available) {
    if (available)
        _unavailable.erase(skuId);
    else
        _unavailable.insert(skuId);
}

engine::Task<StorePurchaseResult> StoreService::PurchaseAsync(std::string skuId) {
    _requests.push_back(skuId);
    // The outcome is fixed before the wait, availability after it: a later SetPurchaseAnswer
    // leaves this purchase alone, but a product made unavailable meanwhile turns it into Failed.
    const StorePurchaseOutcome outcome = _outcome;
    co_await SimulatedAnswer::Wait(_answerDelay);
    StorePurchaseResult result;
    result.Outcome = IsProductAvailable(skuId) ? outcome : StorePurchaseOutcome::Failed;
    if (result.Outcome == StorePurchaseOutcome::Purchased)
        result.TransactionId = "standin-" + std::to_string(_nextTransaction++);
    else if (result.Outcome == StorePurchaseOutcome::Failed)
        result.Error = IsProductAvailable(skuId) ? "The store refused the purchase" : "Product not sold: " + skuId;
    co_return result;
}

void StoreService::FinishTransaction(const std::string& transactionId) { _finished.push_back(transactionId); }

}  // namespace parlor
