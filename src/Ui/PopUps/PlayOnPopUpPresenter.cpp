/*
 * Carries the play-on command's state into the view and the player's clicks into PlayOnDecision.
 * ConfigureView hands over the services and does the first full update; later updates come from an
 * offer purchase and leave the content alone. Dispose cuts the connections and then completes the
 * decision, which is the moment the opener gets its answer.
 */
#include "Ui/PopUps/PlayOnPopUpPresenter.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/PopUps/LevelPopUpFlow.h"

namespace parlor {

PlayOnPopUpPresenter::PlayOnPopUpPresenter(ContextBase& context, PlayOnCommand& playOnCommand,
                                           engine::TaskCompletionSource<PlayOnUserDecisionResult> resultCompletionSource)
    : ScreenPresenterBase(context), _decision(playOnCommand, std::move(resultCompletionSource)) {}

void PlayOnPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _levelProgressionDataProvider = &Context().GetService<LevelProgressionDataProvider>();
}

void PlayOnPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    // The services have to arrive before UpdateView, because Configure may at once start building
    // content and an offer with them. The shop service may be null, and then no offer is made.
    if (PlayOnPopUpView* view = View())
        view->SetServices(Context().GetService<IPrefabFactoryService>(), Context().TryGetService<GameShopService>());
    UpdateView(true);
}

void PlayOnPopUpPresenter::UpdateView(bool updateContent) {
    PlayOnPopUpView* view = View();
    if (!view) return;
    std::shared_ptr<const PlayOnCommand::Status> status;
    // Fills the status for display; its verdict is not used. Without a status the view keeps what
    // it already shows.
    _decision.Command().CanExecute(status, true);
    if (!status) return;
    // A status without an entry falls back to OutOfAttempts, which then also picks the content and
    // the subtitle.
    const MiniGameFailReason failReason = status->PlayOnEntry ? status->PlayOnEntry->FailReason : MiniGameFailReason::OutOfAttempts;
    // The plain check tells whether the continue would be refused right now. The view receives it
    // as `showOffer`, so a player who can continue gets no offer.
    const bool refused = !_decision.Command().CanExecute();
    const MiniGameType game = _levelProgressionDataProvider ? _levelProgressionDataProvider->CurrentlyPlayingMinigame()
                                                            : MiniGameType::TableSort;
    view->Configure(game, failReason, status->HeaderText, status->TagPlateText, status->Cost, refused, status->PlayOnEntry,
                    updateContent);
}

void PlayOnPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    PlayOnPopUpView* view = View();
    if (!view) return;
    _closeClicked = view->CloseBtnClicked.Connect([this] { _decision.Decline(); });
    _playOnClicked = view->PlayOnBtnClicked.Connect([this] { _decision.PlayOn(Context()); });
    _shopClicked = view->CoinsShopButtonClicked.Connect([this] { LevelPopUpFlow::OpenShop(Context()); });
    // The purchase may have changed price and verdict, so the texts are read again. Passing false
    // avoids loading the content a second time.
    _offerPurchased = view->PlayOnOfferPurchased.Connect([this] { UpdateView(false); });
}

void PlayOnPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
    _playOnClicked = {};
    _shopClicked = {};
    _offerPurchased = {};
    _decision.Complete();
}

}  // namespace parlor
