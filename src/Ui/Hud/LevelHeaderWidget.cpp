/*
 * Shows a level number on the badge that fits the level's difficulty. Entries are added first;
 * Setup then packs number and difficulty into params, and OnParamsChanged picks the label and
 * sprite from the entries, doing nothing while there are none. ShownLabel reads the outcome back
 * from the labels' active flags, not from a stored choice.
 */
#include "Ui/Hud/LevelHeaderWidget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelHeaderWidget::AddData(const Data& data) { _data.push_back({data.LevelDifficulty, engine::Ref<engine::Text>(data.Label), data.Sprite}); }

void LevelHeaderWidget::Setup(int levelNumber, parlor::LevelDifficulty levelDifficulty) {
    auto params = std::make_shared<Param>();
    params->LevelNumber = levelNumber;
    params->LevelDifficulty = levelDifficulty;
    SetParams(std::move(params));
}

void LevelHeaderWidget::OnParamsChanged() {
    const Param* params = Params().get();
    if (!params || _data.empty()) return;
    const std::string text = "Level " + std::to_string(params->LevelNumber);
    bool matched = false;
    // No early exit on a match: the labels of the remaining entries still have to be switched off.
    for (const Entry& entry : _data) {
        const bool match = entry.difficulty == params->LevelDifficulty;
        engine::Text* label = entry.label.Get();
        if (label) label->GetGameObject().SetActive(match);
        if (!match) continue;
        matched = true;
        if (engine::Image* image = _image.Get()) image->SetSprite(entry.sprite);
        if (label) label->SetText(text);
    }
    if (matched) return;
    // With no match the loop has hidden every label, so the first entry's is switched back on.
    const Entry& fallback = _data.front();
    if (engine::Text* label = fallback.label.Get()) {
        label->GetGameObject().SetActive(true);
        label->SetText(text);
    }
    if (engine::Image* image = _image.Get()) image->SetSprite(fallback.sprite);
}

engine::Text* LevelHeaderWidget::ShownLabel() const {
    for (const Entry& entry : _data)
        if (engine::Text* label = entry.label.Get(); label && label->GetGameObject().ActiveSelf()) return label;
    return nullptr;
}

}  // namespace parlor
