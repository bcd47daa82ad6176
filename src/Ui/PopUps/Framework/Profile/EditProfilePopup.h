/*
 * Declares a popup that takes no parameter and hands back no result, so a change made in it can
 * reach the rest of the game only through the services it holds, not through its Result. Widgets
 * arrive as one Views bundle through SetViews, and the getters give read-only access to them and
 * to the pending choice. A name enters from outside through OnNameConfirmed. State is kept in
 * pairs, saved beside pending, for the avatar and for the name.
 */
#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class AvatarCellWidget;
class CommandService;
class IPrefabFactoryService;
class PlayerProfileDataProvider;
class ResourceConfig;
class UiButton;

// Picks an avatar and a name for the player. Both stay pending until save, which stores them
// together; save is enabled only while one of them differs from the saved profile, and a close
// drops them.
class EditProfilePopup : public VTPopup<VoidType, VoidType> {
public:
    // Ends in a colon and a space so that a reason can be appended directly.
    static constexpr const char* SaveRefusedMessage = "[EditProfilePopup] The profile was not saved: ";
    using Param = VoidType;
    using Result = VoidType;
    static constexpr const char* ScreenIdText = "EditProfilePopup";
    static constexpr const char* SaveButtonId = "EditProfilePopup.Primary";
    static constexpr const char* CloseButtonId = "EditProfilePopup.Secondary";
    static constexpr const char* EditNameButtonId = "EditProfilePopup.EditName";

    struct Views {
        engine::Ref<UiButton> CloseButton;
        engine::Ref<UiButton> EditNameButton;
        engine::Ref<UiButton> SaveButton;
        engine::Ref<engine::Text> NameText;
        engine::Ref<engine::Image> AvatarPreview;
        Prefab<AvatarCellWidget> AvatarCell;
        engine::Ref<engine::GameObject> GridContainer;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }
    // Null until an avatar has been set, so callers have to check it; the popup does not own the
    // config.
    const ResourceConfig* PendingAvatar() const { return _pendingAvatar; }
    const std::string& PendingName() const { return _pendingName; }
    // A reference to the popup's own vector: it must not be kept beyond the popup's life.
    const std::vector<engine::Ref<AvatarCellWidget>>& Cells() const { return _cells; }
    // What the change-name popup hands back.
    void OnNameConfirmed(const std::string& name);

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void Dispose() override;

private:
    engine::Task<void> SpawnCells();
    void OnCellClicked(AvatarCellWidget& cell);
    void RefreshPreview();
    void RefreshSaveButton();
    void OnEditNameClicked();
    void OnSaveClicked();
    void OnCloseClicked();

    Views _views;
    PlayerProfileDataProvider* _profile = nullptr;
    CommandService* _commandService = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    std::vector<engine::Ref<AvatarCellWidget>> _cells;
    std::vector<engine::Connection> _cellClicks;
    // Both pointers start null and both names start empty, so a fresh popup shows no difference
    // between saved and pending.
    const ResourceConfig* _savedAvatar = nullptr;
    const ResourceConfig* _pendingAvatar = nullptr;
    std::string _savedName;
    std::string _pendingName;
    bool _isClosing = false;
};

}  // namespace parlor
