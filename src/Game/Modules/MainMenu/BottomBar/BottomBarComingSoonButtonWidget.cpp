#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"

#include "Ui/Components/BlimpTextManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {
constexpr const char* NoteAnchorName = "ComingSoonNote";
// The note floats just above the bar: over the button itself it would hide its neighbours' labels.
constexpr float NoteRaise = 150;
}  // namespace

void BottomBarComingSoonButtonWidget::OnButtonClicked() {
    engine::GameObject& button = GetGameObject();
    engine::GameObject* anchor = nullptr;
    for (engine::GameObject* child : button.Children())
        if (child->Name() == NoteAnchorName) anchor = child;
    if (!anchor) {
        anchor = button.CreateChild(NoteAnchorName);
        engine::RectTransform* rect = anchor->EnsureRectTransform();
        rect->StretchToParent();
        rect->SetAnchoredPosition({0, NoteRaise});
    }
    BlimpTextManager::SpawnBlimpOnScreen(*anchor->EnsureRectTransform(), ComingSoonText);
}

}  // namespace parlor
