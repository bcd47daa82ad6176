#pragma once

#include <string>

#include "Ui/PopUps/Settings/GameMenuSettingsPopUp.h"
#include "Ui/PopUps/Settings/SettingsPopUpPresenterBase.h"

namespace parlor {

// A level's settings popup: the shared controls, resume (closes it) and give up (closes it,
// then asks "Are you sure?" before quitting the level).
class GameMenuSettingsPopUpPresenter final : public SettingsPopUpPresenterBase<GameMenuSettingsPopUp> {
public:
    explicit GameMenuSettingsPopUpPresenter(ContextBase& context) : SettingsPopUpPresenterBase(context) {}

    std::string SourceScreen() const override { return "GameMenu"; }

protected:
    void BindUiEvents() override;
};

}  // namespace parlor
