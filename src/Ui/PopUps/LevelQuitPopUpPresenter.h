#pragma once

#include "Ui/PopUps/LevelQuitPopUpConfig.h"
#include "Ui/PopUps/LevelQuitPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

class LevelProgressionDataProvider;

// The quit popup: "Level {0}" with the level's number, its coins and one ribbon. The buttons run
// the opener's commands, which close the popup when they must.
class LevelQuitPopUpPresenter final : public ScreenPresenterBase<LevelQuitPopUpView> {
public:
    static constexpr const char* TitleFormat = "Level {0}";

    LevelQuitPopUpPresenter(ContextBase& context, LevelQuitPopUpConfig config)
        : ScreenPresenterBase(context), _config(std::move(config)) {}

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    LevelQuitPopUpConfig _config;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    engine::Connection _actionClicked;
    engine::Connection _closeClicked;
};

}  // namespace parlor
