/*
 * Holds one notification action with the platform and, where there is one, the permission answer.
 * The constructor sets every field but the version.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "NotificationInteracted": the permission prompt was answered, or the app was
// opened from a notification.
class NotificationInteracted final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    enum class Action : std::int32_t {
        AppOpenedViaNotification = 0,
        PermissionPromptShown = 1,
    };
    // The returned view points at a string literal, so it stays valid for the whole run.
    static std::string_view WireString(Action action);

    NotificationInteracted(std::string platform, std::optional<bool> permissionGranted, Action action)
        : ActionValue(action), PermissionGranted(permissionGranted), Platform(std::move(platform)) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "NotificationInteracted"; }

    Action ActionValue;
    // Has three states: granted, refused, and empty, which is written as null and is distinct from
    // false.
    std::optional<bool> PermissionGranted;
    std::string Platform;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
