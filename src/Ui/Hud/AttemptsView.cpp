/*
 * Passes the loss or reset of attempts on to a row of icon views. Setup places the row and resets
 * it, and LoseAttempt turns the attempts left into an icon index.
 */
#include "Ui/Hud/AttemptsView.h"

#include "Ui/Hud/AttemptItemView.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void AttemptsView::SetParts(engine::RectTransform* rt, std::vector<AttemptItemView*> attempts) {
    _rt = rt;
    _attempts.clear();
    for (AttemptItemView* attempt : attempts) _attempts.emplace_back(attempt);
}

void AttemptsView::Setup(int /*count*/, bool isTutorial) {
    if (engine::RectTransform* rt = _rt.Get()) rt->SetAnchoredPosition({rt->AnchoredPosition().x, isTutorial ? TutorialOy : NormalOy});
    AnimateResetAttempts(0);
}

void AttemptsView::AnimateResetAttempts(int /*attemptsCount*/) {
    for (const auto& attempt : _attempts)
        if (AttemptItemView* view = attempt.Get()) view->Reset();
}

void AttemptsView::LoseAttempt(int attemptsLeft) {
    // With 3 icons, 2 attempts left gives index 0, 1 gives 1 and 0 gives 2; 3 left gives -1 and is
    // ignored.
    const int index = static_cast<int>(_attempts.size()) - attemptsLeft - 1;
    if (attemptsLeft < 0 || index < 0 || index >= static_cast<int>(_attempts.size())) return;
    if (AttemptItemView* view = _attempts[static_cast<std::size_t>(index)].Get()) view->AnimateUsed();
}

}  // namespace parlor
