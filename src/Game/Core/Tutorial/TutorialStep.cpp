/*
 * Converts tutorial steps to and from JSON through FieldJson, and rejects enumeration numbers
 * outside their range.
 */
#include "Game/Core/Tutorial/TutorialStep.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {

// `last` has to be the highest enumerator of a gapless run from 0: with SlideDown = 3, 3 passes
// while 4 and -1 throw. An enumerator added at the end needs its bound moved in
// OnAfterDeserialize.
template <class E>
void CheckRange(const char* field, E value, E last) {
    const auto number = static_cast<std::int32_t>(value);
    if (number < 0 || number > static_cast<std::int32_t>(last))
        throw FieldJsonError(field, std::to_string(number) + " is out of range (0 to " +
                                        std::to_string(static_cast<std::int32_t>(last)) + ")");
}

}  // namespace

void TutorialStep::OnAfterDeserialize() const {
    CheckRange("handAnimationType", handAnimationType, HandAnimationType::SlideDown);
    CheckRange("bubbleTarget", bubbleTarget, BubbleTarget::Bottom);
    CheckRange("dynamicType", dynamicType, DynamicTutorialType::ZkpDragTheBlock);
}

void to_json(nlohmann::json& json, const TutorialStep& step) { json = FieldJson::Write(step); }

void from_json(const nlohmann::json& json, TutorialStep& step) { FieldJson::Read(json, step); }

}  // namespace parlor
