/*
 * Collects the lose texts of the mini-games and finds one by a linear scan in list order.
 */
#include "Ui/PopUps/LosePopUpConfig.h"

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace parlor {

LosePopUpConfig LosePopUpConfig::FromContents(const std::vector<MiniGamePopUpContent>& contents) {
    std::vector<Data> texts;
    for (const MiniGamePopUpContent& content : contents)
        if (!content.LoseText.empty()) texts.push_back({content.MiniGame, content.LoseText});
    return LosePopUpConfig(std::move(texts));
}

const std::string& LosePopUpConfig::GetTextForMiniGame(MiniGameType miniGame) const {
    for (const Data& data : _texts)
        if (data.MiniGameType == miniGame) return data.Text;
    // Returned by reference like the stored texts, so the result must not outlive the config.
    return _defaultText;
}

}  // namespace parlor
