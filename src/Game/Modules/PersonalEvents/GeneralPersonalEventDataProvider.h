#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

class AbstractPersonalEventConfig;
class GameMetaModelContainer;
class PersonalEventsModel;
template <class TEventConfig>
class AbstractPersonalEventDataProvider;

// Reads the timed-event state of the save and dispatches per-kind questions to the provider
// registered for that config class.
class GeneralPersonalEventDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // Null without a save.
    const PersonalEventsModel* Model() const;
    // The UTC offset stored with the save; 0 without a save.
    std::int32_t UtcOffsetSeconds() const;
    // In joining order; empty without a save.
    const std::vector<PersonalEventData>& GetAllParticipatingEvents() const;
    // Every loaded config of a personal-event class, in the config service's order.
    std::vector<AbstractPersonalEventConfig*> GetAllEventConfigs() const;

    // std::logic_error for a second provider of one config class.
    void RegisterEventDataProvider(AbstractPersonalEventDataProvider<void>& provider);
    // std::out_of_range for a class without a registered provider.
    bool IsParticipatingInEventType(std::type_index eventConfigType) const;
    std::optional<VTTimestamp::Ticks> GetTimeUntilEventEnds(std::type_index eventConfigType,
                                                            VTTimestamp::DateTime utcTime) const;
    // The first participating event of this config (by GUID), or null.
    const PersonalEventData* GetParticipatingEvent(const AbstractPersonalEventConfig& config) const;

private:
    AbstractPersonalEventDataProvider<void>& ProviderFor(std::type_index eventConfigType) const;

    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
    std::unordered_map<std::type_index, AbstractPersonalEventDataProvider<void>*> _providers;
};

}  // namespace parlor
