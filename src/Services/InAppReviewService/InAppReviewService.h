/*
 * Holds a shared review manager and lends it out by reference; the service itself has nothing to
 * do at start-up and asks for no updates.
 */
#pragma once

#include <memory>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/platform/InAppReviewManager.h"

namespace parlor {

// The platform's in-app review flow for the rate-us popup.
class InAppReviewService final : public VTService<> {
public:
    InAppReviewService() : InAppReviewService(std::make_shared<engine::InAppReviewManager>()) {}
    // `manager` must not be null, because ReviewManager() dereferences it without a check.
    explicit InAppReviewService(std::shared_ptr<engine::InAppReviewManager> manager) : _manager(std::move(manager)) {
        _receivesUpdates = false;
    }

    void Init(ContextBase&) override {}
    void Activate() override {}

    engine::InAppReviewManager& ReviewManager() { return *_manager; }

private:
    std::shared_ptr<engine::InAppReviewManager> _manager;
};

}  // namespace parlor
