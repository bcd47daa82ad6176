#pragma once

#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopupReference.h"
#include "Ui/PopUps/Framework/HelpPopupReference.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopupReference.h"
#include "Ui/PopUps/Framework/ShopResultPopupReference.h"
#include "Ui/PopUps/Framework/StartMinigamePopupReference.h"
#include "Ui/PopUps/Framework/WinMinigamePopupReference.h"
#include "Ui/PopUps/StandIns/StandInPopupReferences.h"

namespace parlor {

// The ready-made references of the framework popups: opening one is `LoadAndOpen` on its field.
// Each template is in the asset catalogue under its GUID. The edit-profile popup is still a
// stand-in on the screen stack.
struct PopupConstants {
    static constexpr const char* StartMinigamePopupAsset = "16dc8bccfe57d426189b36893aa43260";
    static constexpr const char* AdPlayingDebugPopupAsset = "75a0aa8d4c509486e974519e923ae98f";
    static constexpr const char* MasteryUpgradePopupAsset = "9e489e01961b14ac0919026e9bbc6f34";
    static constexpr const char* HelpPopupGenericAsset = "e8e6a8c5dc217497db6656ac2d7fcf88";
    static constexpr const char* MasteryHelpPopupAsset = "a87a8bb2b81314e3283f30c7ebc04f89";
    static constexpr const char* StarGalleryHelpPopupAsset = "3d71cf7cfb51b4be3b5c07fe9e41afba";
    static constexpr const char* ShopResultPopupAsset = "6205fe7e23cf142268b80876d27f0e2b";
    static constexpr const char* WinMinigamePopupAsset = "3c1a5e7b9d2f4a6c8e0b1d3f5a7c9e2b";

    static const StartMinigamePopupReference StartMinigamePopup;
    static const AdPlayingDebugPopupReference AdPlayingDebugPopup;
    static const MasteryUpgradePopupReference MasteryUpgradePopup;
    static const HelpPopupReference HelpPopupGeneric;
    static const HelpPopupReference MasteryHelpPopup;
    static const HelpPopupReference StarGalleryHelpPopup;
    static const ShopResultPopupReference ShopResultPopup;
    static const WinMinigamePopupReference WinMinigamePopup;
    static constexpr EditProfilePopupReference EditProfilePopup{};
};

}  // namespace parlor
