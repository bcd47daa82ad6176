/*
 * Hands the neighbouring locator the global role, with the keep-across-loads flag.
 */
#include "Services/LocatorService/ServiceLocatorGlobal.h"

#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

void ServiceLocatorGlobal::Bootstrap() { Container()->ConfigureAsGlobal(_dontDestroyOnLoad); }

}  // namespace parlor
