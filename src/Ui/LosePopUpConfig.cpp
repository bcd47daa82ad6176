/*
 * Loads the lose popup's texts through the shared config helpers and looks one up by mini-game.
 */
#include "Ui/LosePopUpConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void LosePopUpConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void LosePopUpConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

const std::string& LosePopUpConfig::GetTextForMiniGame(parlor::MiniGameType miniGame) const {
    // With two entries for one game the earlier wins. The result refers into this config, so
    // reloading it may invalidate the reference.
    for (const Data& entry : _texts)
        if (entry.MiniGameType == miniGame) return entry.text;
    return _defaultText;
}

}  // namespace parlor
