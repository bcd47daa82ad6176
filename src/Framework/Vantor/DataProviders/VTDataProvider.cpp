/*
 * Looks up the collaborators shared by data providers and keeps them as plain pointers, which are
 * null until ResolveServices has run.
 */
#include "Framework/Vantor/DataProviders/VTDataProvider.h"

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void VTDataProvider::ResolveServices(ContextBase& context) {
    // GetService hands out a reference and only its address is kept, so the service must outlive
    // the provider's use of it.
    _configService = &context.GetService<ConfigService>();
    _jsonConfigService = &context.GetService<JsonConfigService>();
    _dateService = &context.GetService<IDateService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    _modelContainerService = &context.GetService<IModelContainerService>();
}

}  // namespace parlor
