#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// How the local back end answers one attempt of a request instead of answering it well.
struct LiveOpsFault {
    enum class Kind {
        ErrorResponse,  // an error answer with the status codes and message below
        Transport,      // the connection fails
        Cancel,         // the request is cancelled
        Late,           // the right answer, after DelaySeconds
        Never,          // no answer at all: the client's time-out ends it
    };

    Kind FaultKind = Kind::ErrorResponse;
    std::int32_t HttpStatusCode = 500;
    std::int32_t GrpcStatusCode = 13;
    std::string Message = "Internal error";
    double DelaySeconds = 0.0;

    friend bool operator==(const LiveOpsFault&, const LiveOpsFault&) = default;
};

}  // namespace parlor
