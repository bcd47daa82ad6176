#pragma once

#include "Ui/PopUps/LivesBuyPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class LivesDataProvider;

// Buys a full refill of lives. A refill the player cannot afford hides the content and opens the
// shop; one refused because lives are full or infinite has nothing to sell and closes. Opened
// unable to play, the popup closes by itself once play became possible behind the shop; opened
// able to play, it never does.
class LivesBuyPopUpPresenter final : public ScreenPresenterBase<LivesBuyPopUpView> {
public:
    explicit LivesBuyPopUpPresenter(ContextBase& context) : ScreenPresenterBase(context) {}

    static bool ShouldAutoDismiss(bool couldPlayWhenOpened, bool canPlayNow) { return canPlayNow && !couldPlayWhenOpened; }

    void ResolveServices() override;
    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    bool CanPlayNow() const;
    void OnRefill();
    void OnFocused();
    void Close();

    LivesDataProvider* _livesDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    bool _couldPlayWhenOpened = false;
    bool _isClosing = false;
    engine::Connection _closeClicked;
    engine::Connection _refillClicked;
    engine::Connection _shopClicked;
    engine::Connection _focused;
};

}  // namespace parlor
