/*
 * Declares the command that marks one tutorial key as viewed, with its parameter and its two
 * refusal messages. Init has to run before the check, which uses the provider it looks up without
 * a null test.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;
class TutorialDataProvider;

struct SetTutorialViewStateCommandParams {
    std::string TutorialKey;
    PARLOR_COMMAND_PARAMS(SetTutorialViewStateCommandParams, TutorialKey)
};

// Records that a tutorial has been seen, by its key (exact, case-sensitive); once per key.
class SetTutorialViewStateCommand final : public GameMetaCommand<SetTutorialViewStateCommandParams> {
public:
    // Both messages reach the caller through the ReasonMessage of the check's status.
    static constexpr const char* AlreadyViewedMessage = "Tutorial has already been viewed";
    static constexpr const char* NoSaveMessage = "No save to record the tutorial in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Not owned; null until Init takes it from the context.
    TutorialDataProvider* _tutorialDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SetTutorialViewStateCommand)

}  // namespace parlor
