/*
 * Carries the texts and commands of a two-button popup from its creator to PopUpPresenter, which
 * rejects a config lacking a command.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Commands/ICommand.h"

namespace parlor {

// What the generic two-button popup shows and what its buttons run; both commands are required.
struct PopUpConfig {
    // The texts come as play then close, but the commands as close then play; both commands share
    // one type, so swapped arguments still compile.
    PopUpConfig(std::string title, std::string description, std::string playBtnText, std::string closeBtnText,
                std::shared_ptr<ICommand> onCloseBtnClicked, std::shared_ptr<ICommand> onPlayBtnClicked)
        : Title(std::move(title)),
          Description(std::move(description)),
          PlayButtonText(std::move(playBtnText)),
          CloseButtonText(std::move(closeBtnText)),
          OnCloseBtnClicked(std::move(onCloseBtnClicked)),
          OnPlayBtnClicked(std::move(onPlayBtnClicked)) {}

    std::string Title;
    std::string Description;
    std::string PlayButtonText;
    std::string CloseButtonText;
    std::shared_ptr<ICommand> OnCloseBtnClicked;
    std::shared_ptr<ICommand> OnPlayBtnClicked;
};

}  // namespace parlor
