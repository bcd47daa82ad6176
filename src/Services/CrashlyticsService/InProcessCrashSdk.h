#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "Services/CrashlyticsService/ICrashSdk.h"

namespace parlor {

// Stand-in for the crash-reporting SDK until a back end exists: it keeps what it was given in
// memory, the oldest dropped beyond a fixed bound so a long run cannot grow without limit.
class InProcessCrashSdk final : public ICrashSdk {
public:
    static constexpr std::size_t MaxKept = 256;

    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetCustomKey(const std::string& key, const std::string& value) override { _customKeys[key] = value; }
    void Log(const std::string& message) override;
    bool IsCrashlyticsCollectionEnabled() const override { return _collectionEnabled; }
    void RecordException(const CrashLoggedException& exception) override;

    void SetCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }

    const std::string& UserId() const { return _userId; }
    const std::map<std::string, std::string>& CustomKeys() const { return _customKeys; }
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    const std::deque<CrashLoggedException>& Exceptions() const { return _exceptions; }

private:
    std::string _userId;
    std::map<std::string, std::string> _customKeys;
    std::deque<std::string> _breadcrumbs;
    std::deque<CrashLoggedException> _exceptions;
    bool _collectionEnabled = true;
};

}  // namespace parlor
