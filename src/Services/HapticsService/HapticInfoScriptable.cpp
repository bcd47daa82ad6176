/*
 * Holds the cue entries and finds the output for a cue and platform through an index from cue to
 * list position. Replacing the list rebuilds the index, since old positions would point at the
 * wrong entries.
 */
#include "Services/HapticsService/HapticInfoScriptable.h"

#include <utility>

namespace parlor {

HapticInfoScriptable::HapticInfoScriptable(std::vector<HapticInfo> effects) : _effects(std::move(effects)) { RebuildIndex(); }

void HapticInfoScriptable::SetEffects(std::vector<HapticInfo> effects) {
    _effects = std::move(effects);
    RebuildIndex();
}

void HapticInfoScriptable::RebuildIndex() {
    // Starts with a fresh map, which drops cues that are no longer in the list.
    _index.emplace();
    // For duplicate cues the last entry wins: with BtnClick at 0 and 4, the index holds 4.
    // Positions, unlike pointers, stay valid when the object is copied.
    for (std::size_t i = 0; i < _effects.size(); ++i) (*_index)[_effects[i].Effect] = i;
}

void HapticInfoScriptable::EnsureIndex() {
    if (!_index) RebuildIndex();
}

bool HapticInfoScriptable::TryGetOutput(HapticEffect effect, engine::MobilePlatform platform, HapticOutput& output) {
    EnsureIndex();
    const auto found = _index->find(effect);
    if (found == _index->end()) {
        // Resets the output, so a caller that ignores the result does not play an old one.
        output = HapticOutput{};
        return false;
    }
    output = _effects[found->second].ResolveForPlatform(platform);
    return true;
}

// Gives each cue of HapticEffect a preset, so no lookup in this set fails for a named cue.
HapticInfoScriptable HapticInfoScriptable::GameDefaults() {
    using engine::HapticPreset;
    // Leaves both override flags off, so the preset applies on every platform.
    auto preset = [](HapticEffect effect, HapticPreset pattern) {
        HapticInfo info;
        info.Effect = effect;
        info.DefaultOutput.Source = HapticOutput::Kind::Preset;
        info.DefaultOutput.Preset = pattern;
        return info;
    };
    return HapticInfoScriptable({
        preset(HapticEffect::WrongMove, HapticPreset::Warning),
        preset(HapticEffect::GameItemSelected, HapticPreset::Selection),
        preset(HapticEffect::GameItemBeforeMatch, HapticPreset::LightImpact),
        preset(HapticEffect::GameItemMatch, HapticPreset::MediumImpact),
        preset(HapticEffect::GameItemExplode, HapticPreset::HeavyImpact),
        preset(HapticEffect::GameItemHit, HapticPreset::RigidImpact),
        preset(HapticEffect::Complete, HapticPreset::Success),
        preset(HapticEffect::Lose, HapticPreset::Failure),
        preset(HapticEffect::TransitionBtnClick, HapticPreset::MediumImpact),
        preset(HapticEffect::BtnClick, HapticPreset::LightImpact),
        preset(HapticEffect::GameItemAdded, HapticPreset::SoftImpact),
        preset(HapticEffect::OrderCompleted, HapticPreset::Success),
        preset(HapticEffect::FreezeBoosterActivated, HapticPreset::HeavyImpact),
        preset(HapticEffect::BottleFilled, HapticPreset::MediumImpact),
        preset(HapticEffect::RewardItemArrived, HapticPreset::LightImpact),
        preset(HapticEffect::CoinsArrived, HapticPreset::SoftImpact),
        preset(HapticEffect::TRM_GameItemSelected, HapticPreset::Selection),
        preset(HapticEffect::TRM_GameItemMatch, HapticPreset::MediumImpact),
        preset(HapticEffect::TRM_ObjectiveCollected, HapticPreset::Success),
    });
}

}  // namespace parlor
