#pragma once

#include <functional>
#include <memory>

#include "Ui/PopUps/GiftKind.h"
#include "Ui/PopUps/InfiniteLivesGiftPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class IAnalyticsService;
class IGameStateService;
class LevelProgressionDataProvider;
class LivesDataProvider;

// Grants a gift of infinite lives. The claim is taken once: the heart flies to the lives counter
// and the gift is claimed when it lands, then the popup closes half a second later. Closing it
// before the landing leaves the gift unclaimed for later. onDismissed runs once, when it closes.
class InfiniteLivesGiftPresenter final : public ScreenPresenterBase<InfiniteLivesGiftPopUpView> {
public:
    static constexpr float PostLandingHoldSeconds = 0.5f;

    InfiniteLivesGiftPresenter(ContextBase& context, GiftKind kind, std::function<void()> onDismissed = nullptr)
        : ScreenPresenterBase(context), _kind(kind), _onDismissed(std::move(onDismissed)) {}

    void ResolveServices() override;
    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void OnClaim();
    static engine::Task<void> RunClaimAnimation(InfiniteLivesGiftPopUpView& view, InfiniteLivesGiftPresenter* presenter,
                                                std::shared_ptr<bool> hasDismissed, std::function<void()> claim);
    void TrackClaim();
    void Dismiss();

    GiftKind _kind;
    std::function<void()> _onDismissed;
    LivesDataProvider* _livesDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    CommandService* _commandService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    bool _isAnimating = false;
    // Shared with a running claim, which must not touch a dismissed presenter.
    std::shared_ptr<bool> _hasDismissed = std::make_shared<bool>(false);
    engine::Connection _closeClicked;
    engine::Connection _claimClicked;
};

}  // namespace parlor
