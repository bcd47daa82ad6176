#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// AbstractPersonalEventDataProvider<> answers for one kind of personal event;
// AbstractPersonalEventDataProvider<TEventConfig> is what each kind's provider derives from.
template <class TEventConfig = void>
class AbstractPersonalEventDataProvider;

template <>
class AbstractPersonalEventDataProvider<void> : public VTDataProvider {
public:
    // The participating event of this kind, if any.
    virtual bool IsParticipating(std::optional<PersonalEventData>& eventData) const = 0;
    // Whether one is running, for those that do not need the event itself.
    bool IsParticipating() const {
        std::optional<PersonalEventData> eventData;
        return IsParticipating(eventData);
    }
    // What is left of the participating event at that UTC time, never below zero; none when
    // not participating.
    virtual std::optional<VTTimestamp::Ticks> GetTimeUntilEventEnds(VTTimestamp::DateTime utcTime) const = 0;
    // The config class this provider answers for.
    virtual std::type_index EventConfigType() const = 0;
};

template <class TEventConfig>
class AbstractPersonalEventDataProvider : public AbstractPersonalEventDataProvider<> {
public:
    // Also registers this provider with the general one, under TEventConfig.
    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override;

    using AbstractPersonalEventDataProvider<>::IsParticipating;
    // Only an event whose config is exactly a TEventConfig counts, not one of a derived class.
    bool IsParticipating(std::optional<PersonalEventData>& eventData) const override;
    std::optional<VTTimestamp::Ticks> GetTimeUntilEventEnds(VTTimestamp::DateTime utcTime) const override;
    std::type_index EventConfigType() const override { return typeid(TEventConfig); }

    // Null without a save.
    const PersonalEventsModel* Model() const;

protected:
    GeneralPersonalEventDataProvider* GeneralEventDataProvider = nullptr;
    std::shared_ptr<parlor::GameMetaModelContainer> GameMetaModelContainer;
};

template <class TEventConfig>
void AbstractPersonalEventDataProvider<TEventConfig>::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    GeneralEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
    GeneralEventDataProvider->RegisterEventDataProvider(*this);
}

template <class TEventConfig>
void AbstractPersonalEventDataProvider<TEventConfig>::UpdateContainers() {
    GameMetaModelContainer = _modelContainerService->GetContainer<parlor::GameMetaModelContainer>();
}

template <class TEventConfig>
const PersonalEventsModel* AbstractPersonalEventDataProvider<TEventConfig>::Model() const {
    return GameMetaModelContainer ? &GameMetaModelContainer->PersonalEventsModel : nullptr;
}

template <class TEventConfig>
bool AbstractPersonalEventDataProvider<TEventConfig>::IsParticipating(std::optional<PersonalEventData>& eventData) const {
    eventData.reset();
    const PersonalEventsModel* model = Model();
    if (!model) return false;
    for (const PersonalEventData& entry : model->ParticipatingEvents) {
        // An entry whose config is no longer loaded counts for no kind.
        AbstractPersonalEventConfig* config = nullptr;
        if (!_configService->TryGetConfig(entry.EventConfig.Id(), config)) continue;
        if (typeid(*config) == typeid(TEventConfig)) {
            eventData = entry;
            return true;
        }
    }
    return false;
}

template <class TEventConfig>
std::optional<VTTimestamp::Ticks> AbstractPersonalEventDataProvider<TEventConfig>::GetTimeUntilEventEnds(
    VTTimestamp::DateTime utcTime) const {
    std::optional<PersonalEventData> eventData;
    if (!IsParticipating(eventData)) return std::nullopt;
    const VTTimestamp moment = VTTimestamp(utcTime) + std::chrono::seconds(Model()->UtcOffsetSeconds);
    return std::max(VTTimestamp::Ticks(eventData->EndTime.TicksSinceEpochTime - moment.TicksSinceEpochTime),
                    VTTimestamp::Ticks::zero());
}

}  // namespace parlor
