#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Commands/ICommand.h"

namespace parlor {

// What the error popup shows and what its one button runs.
struct ErrorPopUpConfig {
    ErrorPopUpConfig(std::string title, std::string description, std::string playBtnText,
                     std::shared_ptr<ICommand> onPlayBtnClicked)
        : Title(std::move(title)),
          Description(std::move(description)),
          ButtonText(std::move(playBtnText)),
          OnBtnClicked(std::move(onPlayBtnClicked)) {}

    std::string Title;
    std::string Description;
    std::string ButtonText;
    std::shared_ptr<ICommand> OnBtnClicked;
};

}  // namespace parlor
