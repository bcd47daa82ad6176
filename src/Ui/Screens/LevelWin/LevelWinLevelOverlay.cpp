/*
 * Runs the win overlay that shows an order gaining one item. Configure puts basket and bar one
 * step behind the real count, Appear brings in the title and footer, and AnimateItemFly plays the
 * missing step before it calls back. Disappear reverses the entrance and switches the overlay off.
 * Parts that are absent or yield an inactive tween are left out of the sequences.
 */
#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"

#include <string>

#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Screens/LevelWin/BasketView.h"
#include "Ui/Screens/LevelWin/FooterView.h"
#include "Ui/Screens/LevelWin/OrderProgressView.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelWinLevelOverlay::SetViews(const Views& views) {
    _basket = views.Basket;
    _progressView = views.ProgressView;
    _footer = views.Footer;
    _bottomBar = views.BottomBar;
}

void LevelWinLevelOverlay::Configure(MiniGameType miniGameType, int completed, int total, int nextLevelIndex) {
    LevelWinOverlayBase::Configure(miniGameType, completed, total, nextLevelIndex);
    // One step behind: the item fly-in shows the last one.
    if (_basket) _basket->Configure(miniGameType);
    // With 3 of 5 levels completed, bar and basket start at 2, and AnimateItemFly brings both to
    // 3.
    if (_progressView) _progressView->Configure(completed - 1, total);
    if (_basket) _basket->ConfigureForAmount(completed - 1);
    // The index counts from zero, so 4 reads "Level 5"; widening before the addition keeps the
    // largest int from overflowing.
    if (_btn)
        if (engine::Text* label = _btn->Text()) label->SetText("Level " + std::to_string(std::int64_t{nextLevelIndex} + 1));
    const bool orderComplete = completed == total;
    if (_btn) _btn->GetGameObject().SetActive(!orderComplete);
    if (_btnHome) _btnHome->GetGameObject().SetActive(!orderComplete);
    if (_bottomBar) _bottomBar->SetAnchoredPosition({0, orderComplete ? _completedOffsetOy : _offsetOy});
}

engine::Tween LevelWinLevelOverlay::Appear() {
    // Sizes the filler for the safe area before the footer starts to move.
    if (_footer) _footer->Configure();
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Tween title = CreateTitleScale(11 / 60.0f); title.IsActive()) sequence.Insert(4 / 60.0f, title);
    if (_footer)
        if (engine::Tween footer = _footer->Appear(); footer.IsActive()) sequence.Insert(0, footer);
    sequence.SetLink(GetGameObject());
    return sequence;
}

engine::Tween LevelWinLevelOverlay::Disappear() {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (_footer)
        if (engine::Tween footer = _footer->Disappear(); footer.IsActive()) sequence.Insert(0, footer);
    if (engine::Tween title = CreateTitleScaleDown(6 / 60.0f); title.IsActive()) sequence.Insert(4 / 60.0f, title);
    // Switched off only on completion, so both the footer (until 9/60 s) and the title (4/60 s
    // plus 6/60 s) can finish.
    engine::GameObject* self = &GetGameObject();
    sequence.OnComplete([self] { self->SetActive(false); });
    sequence.SetLink(GetGameObject());
    return sequence;
}

engine::Tween LevelWinLevelOverlay::AnimateItemFly(std::function<void()> onItemFlyEnd) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (_basket) sequence.Append(_basket->FlyToAnimation(_completed));
    if (_progressView)
        if (engine::Tween fill = _progressView->AnimateProgress(_completed, _total); fill.IsActive()) sequence.Append(fill);
    // Joins whatever was appended last: the bar's fill when there is one, otherwise the item's
    // flight.
    if (_basket) sequence.Join(_basket->ScaleAndBack());
    // Appended after the tweens, so the haptic marks the end of the fill and pulse, and the
    // caller's callback follows it.
    sequence.AppendCallback([this] {
        if (IHapticsService* haptics = Haptics()) haptics->PlayHaptic(HapticEffect::GameItemAdded);
    });
    sequence.AppendCallback([onItemFlyEnd = std::move(onItemFlyEnd)] {
        if (onItemFlyEnd) onItemFlyEnd();
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
