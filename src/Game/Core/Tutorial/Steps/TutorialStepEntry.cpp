/*
 * Builds the concrete step for a JSON object by comparing its "$type" with each class's Type name,
 * then filling the matching class from the same object. A multi step's list is made of entries
 * too, so its children are read the same way and steps may nest. A new kind of step needs a branch
 * here.
 */
#include "Game/Core/Tutorial/Steps/TutorialStepEntry.h"

#include <string>

#include "Game/Core/Tutorial/Steps/InfoBoxTutorialStep.h"
#include "Game/Core/Tutorial/Steps/MultiTutorialStep.h"
#include "Game/Core/Tutorial/Steps/ShowPrefabUiStep.h"
#include "Game/Core/Tutorial/Steps/ShowUiClickMaskStep.h"
#include "Game/Core/Tutorial/Steps/WaitTutorialStep.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {
template <class T>
std::shared_ptr<AbstractTutorialStep> ReadStep(const nlohmann::json& object) {
    auto step = std::make_shared<T>();
    // Needs the concrete type, since Fields is a member template and so cannot be virtual.
    FieldJson::ReadFields(object, *step);
    return step;
}
}  // namespace

void from_json(const nlohmann::json& json, TutorialStepEntry& entry) {
    // Tested first, because find on a non-object just returns end and would be reported as a
    // missing "$type".
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) throw FieldJsonError("$type", "a tutorial step needs its \"$type\"");
    const std::string& name = type->get_ref<const std::string&>();
    // The entry is assigned only after the fields were read, so an exception leaves it as it was.
    if (name == InfoBoxTutorialStep::Type) entry = TutorialStepEntry(ReadStep<InfoBoxTutorialStep>(json));
    else if (name == MultiTutorialStep::Type) entry = TutorialStepEntry(ReadStep<MultiTutorialStep>(json));
    else if (name == ShowPrefabUiStep::Type) entry = TutorialStepEntry(ReadStep<ShowPrefabUiStep>(json));
    else if (name == ShowUiClickMaskStep::Type) entry = TutorialStepEntry(ReadStep<ShowUiClickMaskStep>(json));
    else if (name == WaitTutorialStep::Type) entry = TutorialStepEntry(ReadStep<WaitTutorialStep>(json));
    else throw FieldJsonError("$type", "\"" + name + "\" is not a tutorial step");
}

}  // namespace parlor
