#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "Contexts/GlobalContext.h"
#include "Contexts/ServiceComposition.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/TypeName.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemClock.h"
#include "support/EngineFixture.h"

namespace parlor::test {

// A boot scene with a GlobalContext on a set clock. Tests add services (each on a child object of
// the context, in the order added), then Boot() registers, initialises and activates them; every
// Tick runs their UpdateService. Console errors are captured instead of printed. No data
// providers unless the test sets a collection.
class GlobalContextTest : public EngineTest {
public:
    // 2024-03-01 12:00:00 UTC; the device is one hour ahead of UTC.
    static constexpr std::chrono::sys_seconds StartTime{std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} +
                                                        std::chrono::hours{12}};

    GlobalContextTest();
    ~GlobalContextTest() override;

    template <class T, class... Args>
    T& AddService(Args&&... args) {
        engine::GameObject* holder = _boot->CreateChild(TypeName<T>());
        return *holder->AddComponent<T>(std::forward<Args>(args)...);
    }
    // One child per entry of `composition`, in its order, as the boot scene builds them.
    void Compose(const ServiceComposition& composition);
    void Boot();
    // From the global locator; throws when missing.
    template <class T>
    T& Service() {
        return ServiceLocator::Global().Get<T>();
    }
    GlobalContext& Context() { return *_context; }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(StartTime, std::chrono::minutes(60));
    engine::ConsoleCapture console;

private:
    engine::GameObject* _boot = nullptr;
    GlobalContext* _context = nullptr;
};

// The framework's global services every command needs: crash reporter, analytics, command
// service and game clock, booted.
class FrameworkServicesTest : public GlobalContextTest {
public:
    FrameworkServicesTest();
};

}  // namespace parlor::test
