/*
 * Slides a footer between its resting place at the origin and a spot below the bottom edge. The
 * safe-area inset feeds both that hidden position and the filler's geometry, which Configure sets
 * before the footer appears.
 */
#include "Ui/Screens/LevelWin/FooterView.h"

#include "Services/LocatorService/ServiceLocator.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void FooterView::SetViews(engine::RectTransform* footer, engine::RectTransform* safeAreaFiller) {
    _footer = footer;
    _safeAreaFiller = safeAreaFiller;
}

float FooterView::OffsetOy() {
    // A negative value means the inset has not been read yet; a missing service is remembered as
    // 0.
    if (_safeAreaOffsetOy < 0) {
        const SafeAreaService* safeArea = ServiceLocator::For(*this).TryGet<SafeAreaService>();
        _safeAreaOffsetOy = safeArea ? safeArea->OffsetMin().y : 0.0f;
    }
    return _safeAreaOffsetOy;
}

void FooterView::Configure() {
    if (engine::RectTransform* filler = _safeAreaFiller.Get()) {
        // An inset of 34 gives a filler 68 high, placed at y -68.
        filler->SetSizeDelta({0, 2 * OffsetOy()});
        filler->SetAnchoredPosition({0, -2 * OffsetOy()});
    }
}

// A footer 200 high with an inset of 34 hides at y -234.
float FooterView::HiddenY() { return -(_footer ? _footer->Size().y : 0.0f) - OffsetOy(); }

engine::Tween FooterView::Appear() {
    engine::RectTransform* footer = _footer.Get();
    if (!footer) return {};
    footer->SetAnchoredPosition({0, HiddenY()});
    return UiTweens::AnchorPos(*footer, {0, 0}, 11 / 60.0f).SetEase(engine::Ease::OutBack);
}

engine::Tween FooterView::Disappear() {
    engine::RectTransform* footer = _footer.Get();
    if (!footer) return {};
    return UiTweens::AnchorPos(*footer, {0, HiddenY()}, 9 / 60.0f).SetEase(engine::Ease::InBack);
}

}  // namespace parlor
