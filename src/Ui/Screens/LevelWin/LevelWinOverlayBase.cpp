/*
 * Stores the title and buttons that the overlays share, connects the button callbacks and builds
 * the title's tweens. SetBaseViews has to come first, because Subscribe and the tween builders
 * work on the stored references. A missing button is skipped and a missing title gives an empty
 * tween.
 */
#include "Ui/Screens/LevelWin/LevelWinOverlayBase.h"

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {
constexpr float TitleMinScale = 0.7f;
}

void LevelWinOverlayBase::SetBaseViews(engine::RectTransform* title, UiButton* button, UiButton* homeButton) {
    _title = title;
    _btn = button;
    _btnHome = homeButton;
}

void LevelWinOverlayBase::SetServices(IHapticsService* hapticsService) {
    _hapticsService = hapticsService;
    _globalAudio = ServiceLocator::Global().TryGet<IGlobalAudio>();
}

void LevelWinOverlayBase::Configure(MiniGameType, int completed, int total, int) {
    _completed = completed;
    _total = total;
}

void LevelWinOverlayBase::Subscribe(std::function<void()> proceedBtnClicked, std::function<void()> homeBtnClicked) {
    // One id is kept per button, so call Unsubscribe before subscribing again.
    if (_btn) _proceedListener = _btn->Subscribe(std::move(proceedBtnClicked));
    if (_btnHome) _homeListener = _btnHome->Subscribe(std::move(homeBtnClicked));
}

void LevelWinOverlayBase::Unsubscribe() {
    if (_btn && _proceedListener) _btn->Unsubscribe(_proceedListener);
    if (_btnHome && _homeListener) _btnHome->Unsubscribe(_homeListener);
    // With the ids back at 0, a second call removes nothing.
    _proceedListener = _homeListener = 0;
}

engine::Tween LevelWinOverlayBase::CreateTitleScale(float duration) {
    engine::RectTransform* title = _title.Get();
    if (!title) return {};
    // Hidden at creation rather than at start, so the title stays out of sight while the tween
    // waits its turn in a sequence.
    title->GetGameObject().SetActive(false);
    return UiTweens::ScaleFromTo(*title, engine::Vector3::One() * TitleMinScale, engine::Vector3::One(), duration)
        .SetEase(engine::Ease::OutBack)
        .OnStart([title] { title->GetGameObject().SetActive(true); });
}

engine::Tween LevelWinOverlayBase::CreateTitleScaleDown(float duration) {
    engine::RectTransform* title = _title.Get();
    if (!title) return {};
    return ScaleDown(*title, duration);
}

engine::Tween LevelWinOverlayBase::ScaleDown(engine::Transform& transform, float duration) {
    engine::GameObject* object = &transform.GetGameObject();
    // The object is left at 0.7 when hidden; CreateTitleScale brings its own start and end scales.
    return UiTweens::Scale(transform, engine::Vector3::One() * TitleMinScale, duration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([object] { object->SetActive(false); });
}

}  // namespace parlor
