/*
 * Fills the step list from a JSON asset through the shared config reader.
 */
#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void TutorialStepCollection::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

}  // namespace parlor
