#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace parlor {

class ITimerService;
class LivesDataProvider;
class TimerHandle;
class UiButton;
struct ResourceData;

// The lives counter: the lives (or the infinite heart), a countdown line ("Full", the time to the
// next life or what is left of infinite lives) and the lives-shop button, enabled only while a
// refill can run. A reward fly-in may hold back lives and infinite-lives seconds still flying.
class LivesStateWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* FullText = "Full";

    LivesStateWidget();

    // Set by the object template; the heart image, the button and the plus icon may be left out.
    void SetViews(engine::Text* livesText, engine::Text* livesTimerText, engine::Transform* attractorTarget,
                  engine::Image* heartImage = nullptr, UiButton* livesButton = nullptr, engine::GameObject* plusIcon = nullptr);
    void SetHeartSprites(std::string normalHeart, std::string infiniteLivesHeart);

    void Setup();
    // Endless-life time adds to the held-back seconds, lives to the held-back lives; anything
    // else is ignored.
    void ClaimLivesState(const ResourceData& resourceData);
    void RestoreLivesState(const ResourceData& resourceData);
    void ResetLivesState();

    engine::Transform* ParticleAttractorTarget() const { return _attractorTarget.Get(); }
    UiButton* LivesShopButton() const { return _livesButton.Get(); }
    engine::Text* LivesText() const { return _livesText.Get(); }
    engine::Text* LivesTimerText() const { return _livesTimerText.Get(); }
    // "<object name><instance number>_livesTimer": unique per widget.
    std::string TimerId() const;

protected:
    void Init(ContextBase& context) override;
    void Dispose() override;
    // The timer and the command listeners call back into the widget: they end with it, disposed
    // or not.
    void OnViewDestroyed() override;
    void OnParamsChanged() override {}

private:
    void Hold(const ResourceData& resourceData, std::int32_t sign);
    bool ShowsInfiniteLives() const;
    void RefreshView();
    void RefreshTimerValues();
    void StartLivesTimer();
    void StopLivesTimer();
    void Release();
    void OnLivesChanged();

    engine::Ref<engine::Text> _livesText;
    engine::Ref<engine::Text> _livesTimerText;
    engine::Ref<engine::Image> _heartSpriteImage;
    std::string _normalHeart = "heart";
    std::string _infiniteLivesHeart = "heart_infinite";
    engine::Ref<engine::Transform> _attractorTarget;
    engine::Ref<UiButton> _livesButton;
    engine::Ref<engine::GameObject> _plusIcon;
    // Either may go before the widget when the game shuts down.
    engine::Ref<CommandService> _commandService;
    LivesDataProvider* _livesDataProvider = nullptr;
    ITimerService* _timerService = nullptr;
    std::shared_ptr<TimerHandle> _livesTimer;
    std::vector<std::pair<std::type_index, CommandService::ListenerId>> _livesListeners;
    std::int64_t _claimedInfiniteLivesSeconds = 0;
    std::int32_t _claimedLives = 0;
    int _instanceId;
};

}  // namespace parlor
