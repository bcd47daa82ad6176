#pragma once

#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class CommandService;
class EditProfileButtonWidget;
class IAnalyticsService;
class MasteryDataProvider;
class RedDotDataProvider;
class UiButton;

// The player's profile page: avatar, name, stars, top game, stats and mastery, each a widget of
// its own. Once open it reports the mastery badges whose red dots it shows (one per game, its
// highest rank); closing clears those dots.
class PlayerProfilePopup : public VTPopup<VoidType, VoidType> {
public:
    using Param = VoidType;
    using Result = VoidType;
    static constexpr const char* ScreenIdText = "PlayerProfilePopup";
    static constexpr const char* BackButtonId = "PlayerProfilePopup.Back";

    struct Views {
        engine::Ref<UiButton> BackButton;
        engine::Ref<EditProfileButtonWidget> EditProfileButton;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override { return engine::Task<void>::CompletedTask(); }
    void OnOpenFinished() override;
    void OnCloseStarted() override;
    void Dispose() override;

private:
    void ReportShownRedDots();

    Views _views;
    CommandService* _commandService = nullptr;
    RedDotDataProvider* _redDots = nullptr;
    MasteryDataProvider* _mastery = nullptr;
    IAnalyticsService* _analytics = nullptr;
    engine::Connection _editProfileClicked;
    bool _isClosing = false;
};

}  // namespace parlor
