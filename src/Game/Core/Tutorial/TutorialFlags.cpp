/*
 * Reads viewed keys from the provider and records them through a command; a default-built object
 * has neither, so it reports no key as passed and records none.
 */
#include "Game/Core/Tutorial/TutorialFlags.h"

#include "Game/Modules/Main/SetTutorialViewStateCommand.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"

namespace parlor {

bool TutorialFlags::IsPassed(const std::string& key) const { return _provider && _provider->HasViewedTutorial(key); }

bool TutorialFlags::SetPassed(const std::string& key) const {
    if (!_commands) return false;
    auto& command = SetTutorialViewStateCommandExtensions::GetSetTutorialViewStateCommand(*_commands, key);
    // A refused command is not run, and the caller gets false.
    if (!command.CanExecute()) return false;
    command.Execute();
    return true;
}

}  // namespace parlor
