#pragma once

#include <functional>

#include "Ui/PopUps/ShopPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// The close button closes the shop; the opener's callback, when there is one, runs once the
// close has completed, so what it opens or refreshes sees the shop gone.
class ShopPopUpPresenter final : public ScreenPresenterBase<ShopPopUpView> {
public:
    ShopPopUpPresenter(ContextBase& context, std::function<void()> callback);

    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    void OnClose();

    std::function<void()> _callback;
    engine::Connection _closeClicked;
};

}  // namespace parlor
