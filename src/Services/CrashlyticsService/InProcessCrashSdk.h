#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Services/CrashlyticsService/ICrashSdk.h"
#include "engine/storage/StorageError.h"

namespace engine {
class SqliteQueue;
}

namespace parlor {

// Stand-in for the crash-reporting SDK: everything it is given (user id, custom keys,
// breadcrumbs, non-fatal reports) waits in its outbox, a bounded queue of its own in the queues
// file (in memory without one), until its back end takes it; a full outbox drops its oldest
// entry, counted as evicted. It also keeps the run's latest in memory, the oldest dropped beyond
// a fixed bound, for the game's own checks.
class InProcessCrashSdk final : public ICrashSdk {
public:
    static constexpr std::size_t MaxKept = 256;
    static constexpr const char* OutboxTable = "crash_reports";
    static constexpr std::size_t OutboxCapacity = 2000;
    // Row names of the outbox.
    static constexpr const char* UserIdKind = "user_id";
    static constexpr const char* CustomKeyKind = "custom_key";
    static constexpr const char* BreadcrumbKind = "breadcrumb";
    static constexpr const char* ExceptionKind = "exception";

    InProcessCrashSdk();
    ~InProcessCrashSdk() override;

    // Before anything is reported; none: in memory.
    void OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError = {});
    engine::SqliteQueue& Outbox() { return *_outbox; }

    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& message) override;
    bool IsCrashlyticsCollectionEnabled() const override { return _collectionEnabled; }
    void RecordException(const CrashLoggedException& exception) override;

    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }

    const std::string& UserId() const { return _userId; }
    const std::map<std::string, std::string>& CustomKeys() const { return _customKeys; }
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    const std::deque<CrashLoggedException>& Exceptions() const { return _exceptions; }

private:
    void Append(const char* kind, std::string value);

    std::string _userId;
    std::map<std::string, std::string> _customKeys;
    std::deque<std::string> _breadcrumbs;
    std::deque<CrashLoggedException> _exceptions;
    bool _collectionEnabled = true;
    std::unique_ptr<engine::SqliteQueue> _outbox;
};

}  // namespace parlor
