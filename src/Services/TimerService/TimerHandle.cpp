/*
 * Forwards a caller's requests to the timer service by id, holding no timer state beyond copies of
 * the duration, tick interval and paused flag. Each forwarded call first asks Service(), which
 * answers null once the service's life token is no longer alive.
 */
#include "Services/TimerService/TimerHandle.h"

#include <stdexcept>

#include "Services/TimerService/ITimerService.h"
#include "engine/core/Object.h"

namespace parlor {

TimerHandle::TimerHandle(ITimerService* service, std::string timerId, TimeSpan duration, TimeSpan tickInterval, bool isPaused)
    : _service(service), _timerId(std::move(timerId)), _duration(duration), _tickInterval(tickInterval), _isPaused(isPaused) {
    if (!_service) throw std::invalid_argument("Value cannot be null. (Parameter 'service')");
    if (_timerId.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'timerId')");
    // The interface says nothing of lifetime, so the token comes from the engine object behind it,
    // if there is one. Sharing the token lets its flag be read after the service itself is gone.
    if (auto* object = dynamic_cast<engine::Object*>(_service)) _serviceLife = object->Life();
}

ITimerService* TimerHandle::Service() const {
    if (_serviceLife && !_serviceLife->alive) return nullptr;
    return _service;
}

TimerHandle::TimeSpan TimerHandle::RemainingTime() const {
    auto* service = Service();
    return service ? service->GetRemainingTime(_timerId) : TimeSpan::zero();
}

TimerHandle::TimeSpan TimerHandle::ElapsedTime() const {
    auto* service = Service();
    return service ? service->GetElapsedTime(_timerId) : TimeSpan::zero();
}

bool TimerHandle::IsActive() const {
    auto* service = Service();
    return service && service->IsTimerActive(_timerId);
}

void TimerHandle::Stop() {
    if (auto* service = Service()) service->StopTimer(_timerId);
}
void TimerHandle::Pause() {
    if (auto* service = Service()) service->PauseTimer(_timerId);
}
void TimerHandle::Resume() {
    if (auto* service = Service()) service->ResumeTimer(_timerId);
}
void TimerHandle::AddTime(TimeSpan additionalTime) {
    if (auto* service = Service()) service->AddTime(_timerId, additionalTime);
}
void TimerHandle::RemoveTime(TimeSpan timeToRemove) {
    // Despite its name, RemoveTimer takes time off the timer; the timer ends only when nothing is
    // left.
    if (auto* service = Service()) service->RemoveTimer(_timerId, timeToRemove);
}
void TimerHandle::CompleteImmediately() {
    if (auto* service = Service()) service->CompleteTimerImmediately(_timerId);
}

}  // namespace parlor
