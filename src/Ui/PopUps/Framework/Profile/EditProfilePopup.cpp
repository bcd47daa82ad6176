/*
 * Lets the player pick an avatar and a name, and saves both together. The popup holds a saved
 * pair, read from the profile during preparation, and a pending pair that cell taps and the name
 * popup change. The preview, the cell marks and the save button are all derived from these two
 * pairs, so each change to the pending one is followed by a refresh. Only the save button sends
 * the pending pair on, through a command; closing drops it.
 */
#include "Ui/PopUps/Framework/Profile/EditProfilePopup.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/SaveProfileCommand.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

// Builds the panel and leaves the avatar grid empty, since the cells depend on the catalogue and
// are spawned during preparation.
void EditProfilePopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::EditProfilePopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<EditProfilePopup>();
        Views views;
        FrameworkPopupLayout::Backdrop(root, "Background", "white", {0, 0, 0, 0.6f})->SetRaycastTarget(true);
        engine::GameObject& panel = *PopUpLayout::Box(root, "Panel", {0, 0}, {960, 1500});
        FrameworkPopupLayout::Frame(panel, {960, 1500});
        engine::Text* title = PopUpLayout::Label(panel, "Title", 72, 660);
        title->SetText("Edit profile");
        title->SetBold(true);
        PopUpLayout::Picture(panel, "PreviewFrame", "circle", {0, 420}, {260, 260}, {0.85f, 0.82f, 0.78f, 1});
        views.AvatarPreview = PopUpLayout::Picture(panel, "Preview", "heart", {0, 420}, {220, 220}, engine::Color::White());
        views.NameText = PopUpLayout::Label(panel, "Name", 56, 220, 620);
        views.NameText.Get()->SetBold(true);
        views.EditNameButton = PopUpLayout::Button(panel, "EditName", EditNameButtonId, "Edit", {340, 220}, PopUpLayout::Confirm, {180, 100});

        engine::GameObject* grid = PopUpLayout::Box(panel, "Avatars", {0, -230}, {840, 680});
        // Four cells fill the width exactly: 4 x 180 + 3 x 40 = 840. Three rows take 3 x 180 + 2 x
        // 40 = 620 of the 680 height. A change to the cell size or spacing has to be checked
        // against both.
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->SetCellSize({180, 180});
        layout->SetSpacing({40, 40});
        views.GridContainer = grid;
        views.AvatarCell = Prefab<AvatarCellWidget>{MetaWidgetTemplates::AvatarCell};

        views.SaveButton = PopUpLayout::Button(panel, "Save", SaveButtonId, "Save", {0, -640}, PopUpLayout::Confirm);
        views.CloseButton = PopUpLayout::Button(panel, "Close", CloseButtonId, "X", {410, 680}, PopUpLayout::Decline, {110, 110});
        // Tinted while disabled, so the player sees when it cannot be pressed.
        if (UiButton* tinted = views.SaveButton.Get()) tinted->Button()->SetTargetGraphic(tinted->GetGameObject().GetComponent<engine::Image>());
        popup->SetViews(std::move(views));
    });
}

// Fetches the services that preparation and saving use without a null check, then wires the three
// buttons.
void EditProfilePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _profile = &context.GetService<PlayerProfileDataProvider>();
    _commandService = &context.GetService<CommandService>();
    _prefabFactory = &context.GetService<IPrefabFactoryService>();
    if (UiButton* close = _views.CloseButton.Get()) SubscribeButton(*close, [this] { OnCloseClicked(); });
    if (UiButton* edit = _views.EditNameButton.Get()) SubscribeButton(*edit, [this] { OnEditNameClicked(); });
    if (UiButton* save = _views.SaveButton.Get()) SubscribeButton(*save, [this] { OnSaveClicked(); });
}

engine::Task<void> EditProfilePopup::PrepareInternal() {
    // Saved and pending start out equal, so the save button begins disabled. This must come before
    // SpawnCells, which compares each avatar with both to set its marks.
    _savedAvatar = _pendingAvatar = _profile->GetSelectedAvatar();
    _savedName = _pendingName = _profile->GetDisplayName();
    if (engine::Text* name = _views.NameText.Get()) name->SetText(_pendingName);
    RefreshPreview();
    AddPrepareTask(SpawnCells());
    RefreshSaveButton();
    return engine::Task<void>::CompletedTask();
}

// One cell after the other, in catalogue order.
engine::Task<void> EditProfilePopup::SpawnCells() {
    // The popup may be destroyed while a cell is being made. This reference lives in the
    // coroutine's frame and can still be asked after that, unlike the members.
    engine::Ref<EditProfilePopup> self(this);
    const std::vector<ResourceConfig*> catalog = _profile->GetAvatarCatalog();
    for (ResourceConfig* avatar : catalog) {
        if (!self) co_return;
        // The marks are worked out before the wait and captured by value, so the setup callback
        // doesn't reach back into the popup.
        const bool owned = _profile->IsAvatarOwned(avatar);
        const bool selected = avatar == _pendingAvatar;
        const bool saved = avatar == _savedAvatar;
        Prefab<AvatarCellWidget> prefab = _views.AvatarCell;
        engine::GameObject* parent = _views.GridContainer.Get();
        engine::Task<AvatarCellWidget*> made = _prefabFactory->InstantiateSetupAsync<AvatarCellWidget>(
            std::move(prefab), engine::Vector3{}, parent,
            [avatar, owned, selected, saved](AvatarCellWidget& cell) { cell.Setup(avatar, owned, selected, saved); });
        AvatarCellWidget* cell = co_await made;
        // A cell that couldn't be made is skipped and the rest still follow. If the popup is gone,
        // the check at the top of the loop ends the coroutine.
        if (!self || !cell) continue;
        _cellClicks.push_back(cell->Clicked().Connect([this](AvatarCellWidget& clicked) { OnCellClicked(clicked); }));
        // Cells are held by reference and tested before use, as one may be destroyed earlier than
        // the popup.
        _cells.emplace_back(cell);
    }
}

// Only the pending choice changes here; the profile is untouched until save.
void EditProfilePopup::OnCellClicked(AvatarCellWidget& clicked) {
    if (!clicked.Params()) return;
    _pendingAvatar = clicked.Params()->Avatar;
    RefreshPreview();
    for (const engine::Ref<AvatarCellWidget>& ref : _cells) {
        AvatarCellWidget* cell = ref.Get();
        if (!cell || !cell->Params()) continue;
        const ResourceConfig* avatar = cell->Params()->Avatar;
        // Each cell is set up again with its own avatar and ownership, so only the marks move.
        // With A saved and B tapped, A becomes unselected but saved, and B selected but not saved.
        cell->Setup(avatar, cell->Params()->Owned, avatar == _pendingAvatar, avatar == _savedAvatar);
    }
    RefreshSaveButton();
}

// With no pending avatar the preview keeps the picture it has.
void EditProfilePopup::RefreshPreview() {
    if (_pendingAvatar) AssetReferencesExtensions::LoadIntoImageWhenSet(_pendingAvatar->IconRef, _views.AvatarPreview.Get());
}

// Reached through the name popup's callback, which has already validated and trimmed the name.
void EditProfilePopup::OnNameConfirmed(const std::string& name) {
    _pendingName = name;
    if (engine::Text* text = _views.NameText.Get()) text->SetText(_pendingName);
    RefreshSaveButton();
}

void EditProfilePopup::RefreshSaveButton() {
    // Compares with the saved pair instead of noting that something was touched, so going back to
    // the saved avatar and name disables the button again.
    const bool unchanged = _pendingAvatar == _savedAvatar && _pendingName == _savedName;
    if (UiButton* save = _views.SaveButton.Get()) save->SetDisabled(unchanged);
}

void EditProfilePopup::OnEditNameClicked() {
    if (_isClosing) return;
    engine::Ref<EditProfilePopup> self(this);
    // This popup may be gone when the name comes back.
    auto confirmed = [self](const std::string& name) {
        if (EditProfilePopup* popup = self.Get()) popup->OnNameConfirmed(name);
    };
    // Passes the pending name, so a second edit carries on from the first even though nothing is
    // saved yet.
    PopupConstants::ChangeNamePopup.LoadAndOpen(_pendingName, std::move(confirmed)).Forget();
}

void EditProfilePopup::OnSaveClicked() {
    if (_isClosing) return;
    _isClosing = true;
    // A refused save is said in the log, never thrown out of the tap.
    auto& save = SaveProfileCommandExtensions::GetSaveProfileCommand(*_commandService, _pendingAvatar, _pendingName);
    // CanExecute may fill this with the reason for a refusal; the log line allows for it staying
    // null.
    std::shared_ptr<const SaveProfileCommand::Status> status;
    if (save.CanExecute(status, true)) save.Execute();
    else ELog::LogError(std::string(SaveRefusedMessage) + (status ? status->ReasonMessage : std::string()));
    // Closes whether or not the save was accepted.
    Close(VoidType{}, true).Forget();
}

// The pending avatar and name go with the popup; nothing is sent to the profile.
void EditProfilePopup::OnCloseClicked() {
    if (_isClosing) return;
    _isClosing = true;
    Close(VoidType{}, true).Forget();
}

void EditProfilePopup::Dispose() {
    VTPopup::Dispose();
    // The click handlers capture this popup, so their connections are dropped with it.
    _cellClicks.clear();
}

}  // namespace parlor
