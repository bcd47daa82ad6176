#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;
class TutorialDataProvider;

struct SetTutorialViewStateCommandParams {
    std::string TutorialKey;
    PARLOR_COMMAND_PARAMS(SetTutorialViewStateCommandParams, TutorialKey)
};

// Records that a tutorial has been seen, by its key (exact, case-sensitive); once per key.
class SetTutorialViewStateCommand final : public VTCommand<SetTutorialViewStateCommandParams> {
public:
    static constexpr const char* AlreadyViewedMessage = "Tutorial has already been viewed";
    static constexpr const char* NoSaveMessage = "No save to record the tutorial in.";

    using VTCommand::VTCommand;
    void Init(ContextBase& context) override;
    void UpdateContainers() override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
    TutorialDataProvider* _tutorialDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SetTutorialViewStateCommand)

}  // namespace parlor
