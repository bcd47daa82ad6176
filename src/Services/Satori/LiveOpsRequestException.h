#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace parlor {

// A failed request of the live-operations client, of one of the four kinds callers tell apart.
// Its text names the operation and what went wrong, never a request's headers or body (tokens,
// the player id and the client key travel there).
class LiveOpsRequestException : public std::runtime_error {
public:
    enum class Kind {
        ErrorResponse,  // the back end answered with an error: HTTP and gRPC status codes
        Transport,      // the HTTP request itself failed
        Canceled,       // given up: retries exhausted (the last failure inside) or cancelled
        TimedOut,       // no answer within the client's time-out
    };

    LiveOpsRequestException(Kind kind, const std::string& message, std::int32_t httpStatusCode = 0, std::int32_t grpcStatusCode = 0,
                            std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _kind(kind), _httpStatusCode(httpStatusCode), _grpcStatusCode(grpcStatusCode), _inner(std::move(inner)) {}

    Kind GetKind() const { return _kind; }
    std::int32_t HttpStatusCode() const { return _httpStatusCode; }
    std::int32_t GrpcStatusCode() const { return _grpcStatusCode; }
    // The failure that made a request give up; none for the other kinds.
    std::exception_ptr Inner() const { return _inner; }

    static const char* KindName(Kind kind);

private:
    Kind _kind;
    std::int32_t _httpStatusCode;
    std::int32_t _grpcStatusCode;
    std::exception_ptr _inner;
};

}  // namespace parlor
