#pragma once

#include <string>

namespace parlor {

// A non-fatal report as the crash SDK takes it: a name, the message text and a stack text.
struct CrashLoggedException {
    std::string Name;
    std::string Message;
    std::string StackTrace;
};

// What the crash reporter asks of a crash-reporting SDK.
class ICrashSdk {
public:
    virtual ~ICrashSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual bool IsCrashlyticsCollectionEnabled() const = 0;
    virtual void RecordException(const CrashLoggedException& exception) = 0;
};

}  // namespace parlor
