/*
 * Keeps a shared hold on the current save container and answers event questions in two ways:
 * straight from the stored event list, or through a provider found by config class. Providers have
 * to be registered before a per-class question is asked, as a failed lookup throws. The save
 * readers fall back to null, zero or an empty list while no container is held.
 */
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"

#include <stdexcept>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventDataProvider.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/TypeName.h"

namespace parlor {

void GeneralPersonalEventDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

const PersonalEventsModel* GeneralPersonalEventDataProvider::Model() const {
    return _gameMetaModelContainer ? &_gameMetaModelContainer->PersonalEventsModel : nullptr;
}

std::int32_t GeneralPersonalEventDataProvider::UtcOffsetSeconds() const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->PersonalEventsModel.UtcOffsetSeconds : 0;
}

// The fallback list is static because the caller gets a reference, which must outlive this call.
const std::vector<PersonalEventData>& GeneralPersonalEventDataProvider::GetAllParticipatingEvents() const {
    static const std::vector<PersonalEventData> none;
    return _gameMetaModelContainer ? _gameMetaModelContainer->PersonalEventsModel.ParticipatingEvents : none;
}

std::vector<AbstractPersonalEventConfig*> GeneralPersonalEventDataProvider::GetAllEventConfigs() const {
    return _configService ? _configService->GetConfigs<AbstractPersonalEventConfig>()
                          : std::vector<AbstractPersonalEventConfig*>{};
}

// Only the pointer is stored, so the provider must outlive its use here. A duplicate throws and
// leaves the first registration in place.
void GeneralPersonalEventDataProvider::RegisterEventDataProvider(AbstractPersonalEventDataProvider<void>& provider) {
    if (!_providers.try_emplace(provider.EventConfigType(), &provider).second)
        throw std::logic_error(std::string("A personal-event provider is already registered for ") +
                               TypeName(provider.EventConfigType()));
}

// The lookup matches the exact class, so a provider registered for a base config class isn't found
// for a derived one.
AbstractPersonalEventDataProvider<void>& GeneralPersonalEventDataProvider::ProviderFor(std::type_index type) const {
    const auto it = _providers.find(type);
    if (it == _providers.end())
        throw std::out_of_range(std::string("No personal-event provider is registered for ") + TypeName(type));
    return *it->second;
}

bool GeneralPersonalEventDataProvider::IsParticipatingInEventType(std::type_index eventConfigType) const {
    std::optional<PersonalEventData> eventData;
    return ProviderFor(eventConfigType).IsParticipating(eventData);
}

std::optional<VTTimestamp::Ticks> GeneralPersonalEventDataProvider::GetTimeUntilEventEnds(
    std::type_index eventConfigType, VTTimestamp::DateTime utcTime) const {
    return ProviderFor(eventConfigType).GetTimeUntilEventEnds(utcTime);
}

// The result points into the save's list, so adding an event can leave it dangling.
const PersonalEventData* GeneralPersonalEventDataProvider::GetParticipatingEvent(
    const AbstractPersonalEventConfig& config) const {
    for (const PersonalEventData& entry : GetAllParticipatingEvents())
        if (entry.EventConfig.Id() == config.Id()) return &entry;
    return nullptr;
}

}  // namespace parlor
