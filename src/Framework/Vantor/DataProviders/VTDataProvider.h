#pragma once

namespace parlor {

class ConfigService;
class ContextBase;
class ICrashlyticsService;
class IDateService;
class IModelContainerService;
class JsonConfigService;

// The read side of the saved state: one object per kind of query, living for the whole run and
// registered globally under its class. Game code reads state through providers and changes it
// only through commands.
class VTDataProvider {
public:
    virtual ~VTDataProvider() = default;

    // Resolves the shared collaborators below; a provider that overrides it calls the base first,
    // then resolves its own.
    virtual void ResolveServices(ContextBase& context);
    // Fetches the containers the provider reads from the model-container service; runs whenever
    // a container is set or destroyed.
    virtual void UpdateContainers() = 0;

protected:
    VTDataProvider() = default;

    ConfigService* _configService = nullptr;
    JsonConfigService* _jsonConfigService = nullptr;
    IDateService* _dateService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    // Every provider reads its containers here, so the base resolves it once for all.
    IModelContainerService* _modelContainerService = nullptr;
};

}  // namespace parlor
