/*
 * Starts the application's services in dependency order and updates them every frame. AwakeAdHoc
 * finds and sorts them, RegisterServices publishes them and runs Init, and ActivateServices
 * finishes the ones whose Init succeeded. The service list and the stage list run in parallel and
 * are matched by index, so both are rebuilt together. Each Init and Activate goes through Guarded,
 * which turns an exception into a report and a stage that does not advance.
 */
#include "Contexts/GlobalContext.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/TypeName.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor {

// Destroyed services are left out, so a position in this result need not match an index into the
// stage list.
std::vector<VTService<>*> GlobalContext::Services() const {
    std::vector<VTService<>*> services;
    for (auto& service : _vtServices)
        if (VTService<>* alive = service.Get()) services.push_back(alive);
    return services;
}

// Matched by address through the parallel index, so two services of one class keep separate
// stages.
GlobalContext::ServiceStage GlobalContext::StageOf(const VTService<>& service) const {
    for (size_t i = 0; i < _vtServices.size(); ++i)
        if (_vtServices[i].Get() == &service) return _stages[i];
    return ServiceStage::Found;
}

void GlobalContext::SetStage(ServiceStage stage) {
    for (auto& entry : _stages) entry = stage;
}

// Entries must not be null: each is dereferenced for its dynamic class. The result holds each
// entry exactly once, cycle or not.
std::vector<VTService<>*> GlobalContext::SortServicesByDependencies(const std::vector<VTService<>*>& services) {
    const size_t n = services.size();
    std::unordered_map<std::type_index, size_t> byClass;  // a later service of a shared class wins
    for (size_t i = 0; i < n; ++i) byClass[std::type_index(typeid(*services[i]))] = i;
    // Gives null for no relation or for a class that is not in the list. The pointer leads into
    // the map, which is no longer changed once the loop above has filled it.
    auto find = [&](const std::optional<std::type_index>& type) -> const size_t* {
        if (!type) return nullptr;
        auto it = byClass.find(*type);
        return it == byClass.end() ? nullptr : &it->second;
    };

    // An edge leads from the service that runs earlier to the one that runs later; the count is
    // how many edges still hold a service back.
    std::vector<std::vector<size_t>> successors(n);
    std::vector<int> predecessors(n, 0);
    for (size_t s = 0; s < n; ++s) {
        // When two services state the same order from both sides, the edge is entered twice. The
        // count is then 2 and is also lowered twice, so the result is unaffected.
        if (const size_t* t = find(services[s]->ExecuteBefore())) {
            successors[s].push_back(*t);
            ++predecessors[*t];
        }
        if (const size_t* p = find(services[s]->ExecuteAfter())) {
            successors[*p].push_back(s);
            ++predecessors[s];
        }
    }

    // Seeding in found order keeps unrelated services in that order. Example: of services 0, 1 and
    // 2, service 0 must run after 2. The counts are 1, 0, 0, the queue starts as 1, 2, and placing
    // 2 releases 0, giving 1, 2, 0.
    std::deque<size_t> queue;
    for (size_t i = 0; i < n; ++i)
        if (predecessors[i] == 0) queue.push_back(i);
    std::vector<VTService<>*> sorted;
    std::vector<bool> placed(n, false);
    while (!queue.empty()) {
        size_t next = queue.front();
        queue.pop_front();
        sorted.push_back(services[next]);
        placed[next] = true;
        for (size_t successor : successors[next])
            if (--predecessors[successor] == 0) queue.push_back(successor);
    }

    // A service in a cycle never reaches a count of zero, and neither does one that must run after
    // it, so both are missing here. A service related to its own class counts as a cycle too.
    if (sorted.size() < n) {
        ELog::LogError(CircularDependencyMessage);
        // Keep every service running: the ones caught in the cycle follow in found order.
        for (size_t i = 0; i < n; ++i)
            if (!placed[i]) sorted.push_back(services[i]);
    }
    return sorted;
}

void GlobalContext::AwakeAdHoc() {
    GetEngine().GetTime().SetTargetFrameRate(60);
    // There is no editor build: the engine console shows errors only, as on a device.
    engine::Console::SetFilter(engine::LogType::Error);
    MainThreadHelper::Init();

    // Collected anew at each start, so the lists hold what is below this object now.
    auto found = GetGameObject().GetComponentsInChildren<VTService<>>();
    _vtServices.clear();
    for (VTService<>* service : SortServicesByDependencies(found)) _vtServices.emplace_back(service);
    _stages.assign(_vtServices.size(), ServiceStage::Found);
    // Only a fallback: a collection set beforehand is kept. RegisterServices dereferences it
    // without a test, so it has to exist by the end of this step.
    if (!_vtDataProvidersCollection) _vtDataProvidersCollection = VTDataProviderCollection::Create<>();
}

void GlobalContext::SetDataProviderCollection(std::shared_ptr<VTDataProviderCollection> collection) {
    _vtDataProvidersCollection = std::move(collection);
}

void GlobalContext::RegisterServices() {
    ServiceLocator& global = ServiceLocator::Global();
    std::vector<VTService<>*> services = Services();
    for (VTService<>* service : services) {
        // The dynamic class is the key, so a lookup by concrete type finds the service even though
        // the list holds base pointers.
        global.Register(std::type_index(typeid(*service)), *service);
        if (auto interfaceType = service->InterfaceType()) global.Register(*interfaceType, *service);
    }
    // Marked before the Init loop, so a service whose Init throws stays at Registered.
    SetStage(ServiceStage::Registered);
    // Providers and their collection go in ahead of the loop below, so a service can look them up
    // in its Init.
    _vtDataProvidersCollection->RegisterDataProviders(global);
    global.Register<VTDataProviderCollection>(_vtDataProvidersCollection);
    for (size_t i = 0; i < _vtServices.size(); ++i)
        if (VTService<>* service = _vtServices[i].Get()) {
            if (Guarded(*service, "Init", [&] { service->Init(*this); })) _stages[i] = ServiceStage::Initialized;
        }
    // Comes after the loop so that providers resolve against services that have had their Init
    // call.
    _vtDataProvidersCollection->ResolveServices(*this);
}

void GlobalContext::ActivateServices() {
    // The stage test leaves out a service whose Init threw; it is still Registered. An index loop
    // is used because the stage is read and written by position.
    for (size_t i = 0; i < _vtServices.size(); ++i)
        if (VTService<>* service = _vtServices[i].Get(); service && _stages[i] == ServiceStage::Initialized) {
            if (Guarded(*service, "Activate", [&] { service->Activate(); })) _stages[i] = ServiceStage::Active;
        }
}

// Catches exceptions of every type, so one failing service does not stop the loop that called it.
// The result decides whether the caller advances the stage.
bool GlobalContext::Guarded(VTService<>& service, const char* step, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        const std::string message = "[GlobalContext] " + FullTypeName(typeid(service)) + "." + step +
                                    " failed; the game goes on without what it did not finish";
        // Looked up at the time of the failure; with no crash service registered the report goes
        // to the log.
        auto* crashlytics = ServiceLocator::Global().TryGet<ICrashlyticsService>();
        if (crashlytics && static_cast<void*>(crashlytics) != static_cast<void*>(&service))
            crashlytics->LogError(ServiceStartFailedTitle, message, std::current_exception());
        else
            ELog::LogError(std::string(ServiceStartFailedTitle) + ": " + message + ": " + ExceptionText(std::current_exception()));
        return false;
    }
}

void GlobalContext::UpdateAdHoc(float dt) {
    MainThreadHelper::Instance().Update();
    // Stages are not consulted: a service whose Init or Activate failed is still updated while it
    // exists.
    for (auto& service : _vtServices)
        if (VTService<>* alive = service.Get()) alive->UpdateService(dt);
}

}  // namespace parlor
