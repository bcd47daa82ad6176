/*
 * Defines the shared popup references, each built from the asset constant of the same name in the
 * header.
 */
#include "Ui/PopUps/Framework/PopupConstants.h"

namespace parlor {

// The constants are compile-time strings, so these definitions depend on no other static object
// for their GUIDs. Pairing a reference with another popup's constant would still compile, since
// all the constants have the same type.
const StartMinigamePopupReference PopupConstants::StartMinigamePopup{SerializableGuid(StartMinigamePopupAsset)};
const AdPlayingDebugPopupReference PopupConstants::AdPlayingDebugPopup{SerializableGuid(AdPlayingDebugPopupAsset)};
const StandInAdPopupReference PopupConstants::StandInAdPopup{SerializableGuid(StandInAdPopupAsset)};
const MasteryUpgradePopupReference PopupConstants::MasteryUpgradePopup{SerializableGuid(MasteryUpgradePopupAsset)};
// The three help references share one class and differ only in the GUID, which picks the template.
const HelpPopupReference PopupConstants::HelpPopupGeneric{SerializableGuid(HelpPopupGenericAsset)};
const HelpPopupReference PopupConstants::MasteryHelpPopup{SerializableGuid(MasteryHelpPopupAsset)};
const HelpPopupReference PopupConstants::StarGalleryHelpPopup{SerializableGuid(StarGalleryHelpPopupAsset)};
const ShopResultPopupReference PopupConstants::ShopResultPopup{SerializableGuid(ShopResultPopupAsset)};
const ChangeNamePopupReference PopupConstants::ChangeNamePopup{SerializableGuid(ChangeNamePopupAsset)};
const EditProfilePopupReference PopupConstants::EditProfilePopup{SerializableGuid(EditProfilePopupAsset)};
const PlayerProfilePopupReference PopupConstants::PlayerProfilePopup{SerializableGuid(PlayerProfilePopupAsset)};
const WinMinigamePopupReference PopupConstants::WinMinigamePopup{SerializableGuid(WinMinigamePopupAsset)};

}  // namespace parlor
