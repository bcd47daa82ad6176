#include "Ui/PopUps/Framework/PopupConstants.h"

namespace parlor {

const StartMinigamePopupReference PopupConstants::StartMinigamePopup{SerializableGuid(StartMinigamePopupAsset)};
const AdPlayingDebugPopupReference PopupConstants::AdPlayingDebugPopup{SerializableGuid(AdPlayingDebugPopupAsset)};
const MasteryUpgradePopupReference PopupConstants::MasteryUpgradePopup{SerializableGuid(MasteryUpgradePopupAsset)};
const HelpPopupReference PopupConstants::HelpPopupGeneric{SerializableGuid(HelpPopupGenericAsset)};
const HelpPopupReference PopupConstants::MasteryHelpPopup{SerializableGuid(MasteryHelpPopupAsset)};
const HelpPopupReference PopupConstants::StarGalleryHelpPopup{SerializableGuid(StarGalleryHelpPopupAsset)};
const ShopResultPopupReference PopupConstants::ShopResultPopup{SerializableGuid(ShopResultPopupAsset)};
const WinMinigamePopupReference PopupConstants::WinMinigamePopup{SerializableGuid(WinMinigamePopupAsset)};

}  // namespace parlor
