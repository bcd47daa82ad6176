#pragma once

#include <memory>

#include "Ui/PopUps/RateUsPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {
class InAppReviewManager;
}

namespace parlor {

class CommandService;
class GameMetaModelContainer;
class IAnalyticsService;

// Asks for a rating. Five stars hand over to the platform's review flow (recorded first, so the
// prompt never comes back) and close the popup once that has run; fewer stars thank the player
// and close it after a moment. The close button closes it at any time, and then nothing pending
// closes anything.
class RateUsPopUpPresenter final : public ScreenPresenterBase<RateUsPopUpView> {
public:
    static constexpr int FiveStarIndex = 4;
    static constexpr float UnderFiveStarDismissDelay = 0.75f;

    explicit RateUsPopUpPresenter(ContextBase& context);
    ~RateUsPopUpPresenter() override;

    void ResolveServices() override;
    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void ProceedStarSelected(int index);
    void ProceedClose();
    void TrackRated(int starsSelected, bool closedWithCloseButton);

    static engine::Task<void> DelayedDismissAsync(engine::CancellationToken ct);
    static engine::Task<void> FiveStarFlowAsync(engine::InAppReviewManager* reviewManager, engine::CancellationToken ct);
    static engine::Task<void> RunNativeReviewAsync(engine::InAppReviewManager* reviewManager, engine::CancellationToken ct);

    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
    IAnalyticsService* _analyticsService = nullptr;
    CommandService* _commandService = nullptr;
    engine::InAppReviewManager* _reviewManager = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Connection _starSelected;
    engine::Connection _closeClicked;
};

}  // namespace parlor
