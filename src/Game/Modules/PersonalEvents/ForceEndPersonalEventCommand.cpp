#include "Game/Modules/PersonalEvents/ForceEndPersonalEventCommand.h"

#include <typeinfo>

#include "Contexts/ContextBase.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

void ForceEndPersonalEventCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _generalPersonalEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
}

bool ForceEndPersonalEventCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.EventConfig || !_gameMetaModelContainer ||
        !_generalPersonalEventDataProvider->IsParticipatingInEventType(typeid(*params.EventConfig))) {
        status.ReasonMessage = NotParticipatingMessage;
        return false;
    }
    return true;
}

void ForceEndPersonalEventCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    // The removal is the end command's own, so both ends drop the same things.
    auto& end = EndPersonalEventCommandExtensions::GetEndPersonalEventCommand(*_commandService, params.EventConfig);
    // When this class participates under another config, nothing of that run is touched.
    if (auto ended = end.EndEvent(*params.EventConfig))
        _analyticsService->TrackPersonalEventEnded(*params.EventConfig, *ended, PersonalEventEndTrigger::Forced);
}

}  // namespace parlor
