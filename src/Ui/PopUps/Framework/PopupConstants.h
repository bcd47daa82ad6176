/*
 * Gathers the framework popups' asset GUIDs and one ready reference for each. A popup's template
 * registers itself under the string, and the reference made from the same string opens it, so the
 * two sides agree through this one constant. The strings are usable at compile time, while the
 * references are only declared here and defined in the source file.
 */
#pragma once

#include "Ui/PopUps/Framework/Ads/StandInAdPopupReference.h"
#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopupReference.h"
#include "Ui/PopUps/Framework/HelpPopupReference.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopupReference.h"
#include "Ui/PopUps/Framework/Profile/ChangeNamePopupReference.h"
#include "Ui/PopUps/Framework/Profile/EditProfilePopupReference.h"
#include "Ui/PopUps/Framework/Profile/PlayerProfilePopupReference.h"
#include "Ui/PopUps/Framework/ShopResultPopupReference.h"
#include "Ui/PopUps/Framework/StartMinigamePopupReference.h"
#include "Ui/PopUps/Framework/WinMinigamePopupReference.h"

namespace parlor {

// The ready-made references of the framework popups: opening one is `LoadAndOpen` on its field.
// Each template is in the asset catalogue under its GUID.
struct PopupConstants {
    // Registration and opening both read these constants. Changing one moves both together, but
    // the asset catalogue has to know the new GUID too.
    static constexpr const char* StartMinigamePopupAsset = "16dc8bccfe57d426189b36893aa43260";
    static constexpr const char* AdPlayingDebugPopupAsset = "75a0aa8d4c509486e974519e923ae98f";
    static constexpr const char* StandInAdPopupAsset = "b7d4e1a93c2f4e58a6d0c9b1f3e5a7d2";
    static constexpr const char* MasteryUpgradePopupAsset = "9e489e01961b14ac0919026e9bbc6f34";
    static constexpr const char* HelpPopupGenericAsset = "e8e6a8c5dc217497db6656ac2d7fcf88";
    static constexpr const char* MasteryHelpPopupAsset = "a87a8bb2b81314e3283f30c7ebc04f89";
    static constexpr const char* StarGalleryHelpPopupAsset = "3d71cf7cfb51b4be3b5c07fe9e41afba";
    static constexpr const char* ShopResultPopupAsset = "6205fe7e23cf142268b80876d27f0e2b";
    static constexpr const char* ChangeNamePopupAsset = "bd6a62852fab04fd1aee6a38af690e8d";
    static constexpr const char* EditProfilePopupAsset = "547444d17ca3d4b4fbeaa773a51c5445";
    static constexpr const char* PlayerProfilePopupAsset = "076495cf2054f4578a265b5724c076ec";
    static constexpr const char* WinMinigamePopupAsset = "78ee394314cf247708e42825d9bd0826";

    // A new popup needs an asset constant above, a declaration here, a definition in the source
    // file and a template registered under that constant.
    static const StartMinigamePopupReference StartMinigamePopup;
    static const AdPlayingDebugPopupReference AdPlayingDebugPopup;
    static const StandInAdPopupReference StandInAdPopup;
    static const MasteryUpgradePopupReference MasteryUpgradePopup;
    // One type serves three fields, so the compiler can't tell if the wrong help page is opened.
    static const HelpPopupReference HelpPopupGeneric;
    static const HelpPopupReference MasteryHelpPopup;
    static const HelpPopupReference StarGalleryHelpPopup;
    static const ShopResultPopupReference ShopResultPopup;
    static const ChangeNamePopupReference ChangeNamePopup;
    static const EditProfilePopupReference EditProfilePopup;
    static const PlayerProfilePopupReference PlayerProfilePopup;
    static const WinMinigamePopupReference WinMinigamePopup;
};

}  // namespace parlor
