#pragma once

#include <memory>
#include <string>

namespace engine {

// The platform's in-app review flow, as a stand-in: a request, then a launch with the request's
// result, each an operation that is done after a set number of polls (once a frame when waited
// on) and ends with the error code the stand-in was given. Requests and launches are counted.
// Whether a dialog would show is the platform's business. Main thread only.
class InAppReviewManager {
public:
    enum class ReviewErrorCode { NoError = 0, StoreNotFound, InvalidRequest, InfoNotAvailable, RequestFailed,
                                 LaunchFailed };
    static std::string ToString(ReviewErrorCode code);

    // What a finished request hands to the launch.
    struct ReviewInfo {
        int requestNumber = 0;
    };

    class Operation {
    public:
        // Counts the poll; done once the set polls have passed.
        bool IsDone();
        ReviewErrorCode Error() const { return _error; }
        const ReviewInfo& Result() const { return _info; }

    private:
        friend class InAppReviewManager;
        int _pollsLeft = 0;
        ReviewErrorCode _error = ReviewErrorCode::NoError;
        ReviewInfo _info;
    };

    std::shared_ptr<Operation> RequestReviewFlow();
    std::shared_ptr<Operation> LaunchReviewFlow(const ReviewInfo& info);

    int Requests() const { return _requests; }
    int Launches() const { return _launches; }

    // Stand-in controls: the codes the next operations end with and how many polls they take.
    void SetRequestError(ReviewErrorCode code) { _requestError = code; }
    void SetLaunchError(ReviewErrorCode code) { _launchError = code; }
    void SetRequestPolls(int polls) { _requestPolls = polls; }
    void SetLaunchPolls(int polls) { _launchPolls = polls; }

private:
    int _requests = 0;
    int _launches = 0;
    ReviewErrorCode _requestError = ReviewErrorCode::NoError;
    ReviewErrorCode _launchError = ReviewErrorCode::NoError;
    int _requestPolls = 1;
    int _launchPolls = 1;
};

}  // namespace engine
