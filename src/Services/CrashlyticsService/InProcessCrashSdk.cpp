#include "Services/CrashlyticsService/InProcessCrashSdk.h"

namespace parlor {

namespace {
template <class T>
void PushBounded(std::deque<T>& queue, T value) {
    if (queue.size() == InProcessCrashSdk::MaxKept) queue.pop_front();
    queue.push_back(std::move(value));
}
}  // namespace

void InProcessCrashSdk::Log(const std::string& message) { PushBounded(_breadcrumbs, message); }

void InProcessCrashSdk::RecordException(const CrashLoggedException& exception) { PushBounded(_exceptions, exception); }

}  // namespace parlor
