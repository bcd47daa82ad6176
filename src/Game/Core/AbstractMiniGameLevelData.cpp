#include "Game/Core/AbstractMiniGameLevelData.h"

#include <algorithm>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {

Guid ParseOptional(const std::string& text) { return text.empty() ? Guid::Empty : Guid::Parse(text); }

void CheckGuid(const std::string& text, const std::string& path) {
    if (!text.empty() && !Guid::TryParse(text)) throw FieldJsonError(path, "'" + text + "' is not a GUID");
}

}  // namespace

AbstractMiniGameLevelData::AbstractMiniGameLevelData(const Guid& levelGuid, MiniGameType minigame)
    : _uuid(levelGuid.ToString('D')), _minigame(minigame) {}

Guid AbstractMiniGameLevelData::LevelGuid() const { return ParseOptional(_uuid); }

Guid AbstractMiniGameLevelData::LayoutParentGuid() const { return ParseOptional(_layoutParentUuid); }

std::vector<Guid> AbstractMiniGameLevelData::BakedLayoutUuids() const {
    std::vector<Guid> guids;
    guids.reserve(_bakedLayoutUuids.size());
    for (const auto& text : _bakedLayoutUuids) guids.push_back(Guid::Parse(text));
    return guids;
}

std::vector<Guid> AbstractMiniGameLevelData::ServedLayoutUuids() const {
    std::vector<Guid> baked = BakedLayoutUuids();
    if (baked.empty()) return baked;
    if (_enabledLayoutUuids && !_enabledLayoutUuids->empty()) {
        std::vector<Guid> served;
        for (const Guid& guid : baked) {
            const std::string text = guid.ToString('D');
            if (std::find(_enabledLayoutUuids->begin(), _enabledLayoutUuids->end(), text) != _enabledLayoutUuids->end())
                served.push_back(guid);
        }
        if (!served.empty()) return served;
    }
    return {baked.front()};
}

void AbstractMiniGameLevelData::ReadJson(const nlohmann::json& json) {
    FieldJson::ReadFields(json, *this);
    CheckGuid(_uuid, "uuid");
    CheckGuid(_layoutParentUuid, "layout_parent_uuid");
    for (std::size_t i = 0; i < _bakedLayoutUuids.size(); ++i) {
        if (_bakedLayoutUuids[i].empty()) throw FieldJsonError("baked_layout_uuids[" + std::to_string(i) + "]", "empty GUID text");
        CheckGuid(_bakedLayoutUuids[i], "baked_layout_uuids[" + std::to_string(i) + "]");
    }
}

}  // namespace parlor
