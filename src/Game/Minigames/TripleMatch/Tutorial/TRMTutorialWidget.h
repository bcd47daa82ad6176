#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidgetParam.h"

namespace parlor::triplematch {

// Triple match's tutorial widget as the level frame needs it: the tutorial view and its lock;
// the levels bring no scripted steps yet.
class TRMTutorialWidget : public TutorialWidgetBase<TRMTutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "TripleMatch";

    void Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override { return std::nullopt; }
};

}  // namespace parlor::triplematch
