/*
 * Each call copies the current poll count and error code into a fresh shared operation, so
 * changing the settings later leaves operations already handed out as they were.
 */
#include "engine/platform/InAppReviewManager.h"

namespace engine {

std::string InAppReviewManager::ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InfoNotAvailable: return "InfoNotAvailable";
        case ReviewErrorCode::RequestFailed: return "RequestFailed";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
    }
    return "Unknown";
}

// The poll that uses up the count already reports done: with 2 polls set, the first call returns
// false and the second true. A count of zero or less is done at once, and further calls stay true.
bool InAppReviewManager::Operation::IsDone() {
    if (_pollsLeft <= 0) return true;
    --_pollsLeft;
    return _pollsLeft <= 0;
}

std::shared_ptr<InAppReviewManager::Operation> InAppReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<Operation>();
    operation->_pollsLeft = _requestPolls;
    operation->_error = _requestError;
    operation->_info.requestNumber = ++_requests;
    return operation;
}

std::shared_ptr<InAppReviewManager::Operation> InAppReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    ++_launches;
    auto operation = std::make_shared<Operation>();
    operation->_pollsLeft = _launchPolls;
    operation->_error = _launchError;
    operation->_info = info;
    return operation;
}

}  // namespace engine
