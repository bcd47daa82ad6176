#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Configs/VTData.h"
#include "Utilities/Vector3Int.h"

namespace parlor {

// Where a step's bubble is placed.
enum class BubbleTarget : std::int32_t {
    Float = 0,   // over a world point the game gives, plus the bubble offset
    Top = 1,     // anchored to the top centre of the bubble's parent rectangle
    Bottom = 2,  // anchored to its bottom centre
};

// None for an ordinary step; any other value marks a step the game itself finishes.
enum class DynamicTutorialType : std::int32_t { None = 0, ColumnSortPossibleRods = 1, ARAPinch = 2, ZkpDragTheBlock = 3 };

// The animation a step asks of the skeletal-animation hand (None: no such hand).
enum class HandAnimationType : std::int32_t { None = 0, Zoom = 1, SlideUp = 2, SlideDown = 3 };

// One step of a level's scripted tutorial. In level files a step is an object keyed by the field
// names below; the enumerations are their numbers and the cell is {"x", "y", "z"}.
struct TutorialStep : VTData {
    bool isFadeIn = false;
    // Finishing this step fades the view out before the next step shows.
    bool isFadeOut = false;
    // Empty: no bubble during this step.
    std::string bubbleText;
    // The pointing hand and the overlay with its hole.
    bool enableHand = false;
    HandAnimationType handAnimationType = HandAnimationType::None;
    // The cell the hand points at; during a blocking step the only cell that may be tapped.
    Vector3Int handTarget;
    BubbleTarget bubbleTarget = BubbleTarget::Float;
    // A game-defined variant of the bubble position.
    std::int32_t bubbleId = 0;
    // While current, taps on other cells and all HUD clicks are refused.
    bool isBlocking = false;
    DynamicTutorialType dynamicType = DynamicTutorialType::None;

    bool operator==(const TutorialStep&) const = default;

    template <class V>
    void Fields(V& v) {
        v("isFadeIn", isFadeIn);
        v("isFadeOut", isFadeOut);
        v("bubbleText", bubbleText);
        v("enableHand", enableHand);
        v("handAnimationType", handAnimationType);
        v("handTarget", handTarget);
        v("bubbleTarget", bubbleTarget);
        v("bubbleId", bubbleId);
        v("isBlocking", isBlocking);
        v("dynamicType", dynamicType);
    }

    // A number outside an enumeration fails the read (FieldJsonError naming the field).
    void OnAfterDeserialize() const;
};

void to_json(nlohmann::json& json, const TutorialStep& step);
void from_json(const nlohmann::json& json, TutorialStep& step);

}  // namespace parlor
