/*
 * Hands the neighbouring locator the role of scene locator.
 */
#include "Services/LocatorService/ServiceLocatorScene.h"

#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

void ServiceLocatorScene::Bootstrap() { Container()->ConfigureForScene(); }

}  // namespace parlor
