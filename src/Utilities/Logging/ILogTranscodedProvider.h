/*
 * The interface for log providers that want finished text; Log calls the one method that matches
 * the message's level.
 */
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace parlor {

// Receives the message already formatted by the facade.
class ILogTranscodedProvider {
public:
    virtual ~ILogTranscodedProvider() = default;
    // During a dispatch the message points into a string local to Log, so a provider that keeps it
    // must copy it.
    virtual void Info(const engine::Object* context, std::string_view message, std::string_view category) = 0;
    virtual void Warn(const engine::Object* context, std::string_view message, std::string_view category) = 0;
    virtual void Error(const engine::Object* context, std::string_view message, std::string_view category) = 0;
};

}  // namespace parlor
