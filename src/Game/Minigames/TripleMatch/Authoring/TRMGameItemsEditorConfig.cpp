/*
 * Builds an item table from JSON text, answers lookups by kind and writes the table back as JSON.
 * Load reads the file and hands its text to Parse, which returns a table only when every entry was
 * accepted, so one bad entry rejects the whole file. Kind, category, colour, shape and size are
 * required; a missing name, radius or rotation falls back to a default. Lookups of a single kind
 * go through Find, so the first of several entries for a kind wins.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Minigames/TripleMatch/Configs/GameItemData.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "engine/assets/TextFile.h"

namespace parlor::triplematch {

namespace {

// An absent key and a value that is not a string share one error; a string that fromName does not
// know gets another, which quotes it.
template <class Enum>
Enum ReadName(const nlohmann::json& entry, const char* key, std::optional<Enum> (*fromName)(std::string_view), std::size_t index) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string())
        throw std::runtime_error(fmt::format("item {}: \"{}\" must be a name", index, key));
    const std::optional<Enum> value = fromName(found->get<std::string>());
    if (!value) throw std::runtime_error(fmt::format("item {}: \"{}\" is no {}", index, found->get<std::string>(), key));
    return *value;
}

// Lenient, unlike ReadName: an absent key or a value that is not a number reads as 0.
float ReadFloat(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_number() ? found->get<float>() : 0.0f;
}

}  // namespace

TRMGameItemsEditorConfig TRMGameItemsEditorConfig::Load(const std::filesystem::path& path) {
    std::string reason;
    const std::optional<std::string> text = engine::TextFile::TryRead(path, &reason);
    if (!text) throw std::runtime_error("cannot read " + path.string() + ": " + reason);
    // Parse does not know the path, so it is put in front here. Item indices in the message count
    // from 0: "item 1" is the second entry.
    try {
        return Parse(*text);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

TRMGameItemsEditorConfig TRMGameItemsEditorConfig::Parse(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, so it ends in the same
    // error as a root that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a JSON object");
    const auto items = json.find("GameItems");
    if (items == json.end() || !items->is_array()) throw std::runtime_error("\"GameItems\" must be an array");
    std::vector<GameItemEditorData> entries;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& entry = (*items)[i];
        if (!entry.is_object()) throw std::runtime_error(fmt::format("item {} is not an object", i));
        GameItemEditorData data;
        // A missing key or a wrong type throws the library's own exception, which does not tell
        // which entry failed; the index is added here.
        try {
            data.ItemType = entry.at("ItemType").get<TRMGameItemType>();
            data.Category = entry.at("Category").get<TRMItemCategory>();
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(fmt::format("item {}: {}", i, e.what()));
        }
        data.ItemName = entry.value("ItemName", std::string());
        data.ColorMap = ReadName<TRMColorMap>(entry, "ColorMap", &TRMColorMapFromName, i);
        data.Shape = ReadName<TRMShape>(entry, "Shape", &TRMShapeFromName, i);
        data.Size = ReadName<TRMSize>(entry, "Size", &TRMSizeFromName, i);
        data.ItemRadius = ReadFloat(entry, "ItemRadius");
        // Each axis falls back on its own: an object holding only "y": 90 gives (0, 90, 0).
        if (const auto rotation = entry.find("OnTrayRotation"); rotation != entry.end() && rotation->is_object())
            data.OnTrayRotation = {ReadFloat(*rotation, "x"), ReadFloat(*rotation, "y"), ReadFloat(*rotation, "z")};
        entries.push_back(std::move(data));
    }
    return TRMGameItemsEditorConfig(std::move(entries));
}

// Writes the keys that Parse reads, with colour, shape and size as names. A shape or size outside
// its enumeration comes out as an empty name, which Parse rejects.
std::string TRMGameItemsEditorConfig::ToJsonText() const {
    nlohmann::json items = nlohmann::json::array();
    for (const GameItemEditorData& data : _gameItems) {
        nlohmann::json entry;
        entry["ItemType"] = data.ItemType;
        entry["ItemName"] = data.ItemName;
        entry["ColorMap"] = std::string(TRMColorMapName(data.ColorMap));
        entry["Shape"] = std::string(TRMShapeName(data.Shape));
        entry["Size"] = std::string(TRMSizeName(data.Size));
        entry["Category"] = TRMItemCategoryText(data.Category);
        entry["ItemRadius"] = data.ItemRadius;
        entry["OnTrayRotation"] = {{"x", data.OnTrayRotation.x}, {"y", data.OnTrayRotation.y}, {"z", data.OnTrayRotation.z}};
        items.push_back(std::move(entry));
    }
    nlohmann::json json;
    json["GameItems"] = std::move(items);
    return json.dump(2);
}

// The pointer aims into _gameItems, so it holds only until that vector is changed; null when no
// entry has the kind.
const GameItemEditorData* TRMGameItemsEditorConfig::Find(TRMGameItemType kind) const {
    for (const GameItemEditorData& data : _gameItems)
        if (data.ItemType == kind) return &data;
    return nullptr;
}

float TRMGameItemsEditorConfig::GetItemRadius(TRMGameItemType kind) const {
    const GameItemEditorData* data = Find(kind);
    return data ? data->ItemRadius : 0.0f;
}

engine::Vector3 TRMGameItemsEditorConfig::GetItemOnTrayRotation(TRMGameItemType kind) const {
    const GameItemEditorData* data = Find(kind);
    return data ? data->OnTrayRotation : engine::Vector3{};
}

GameItemEditorData TRMGameItemsEditorConfig::Get(const GameItemData& item) const {
    const GameItemEditorData* data = Find(item.ItemType);
    return data ? *data : GameItemEditorData{};
}

bool TRMGameItemsEditorConfig::TryGet(TRMGameItemType kind, GameItemEditorData& data) const {
    const GameItemEditorData* found = Find(kind);
    // Written on a miss too, so nothing of an earlier lookup is left in the caller's record.
    data = found ? *found : GameItemEditorData{};
    return found != nullptr;
}

// Goes on past the first match, so that duplicate entries keep the same name; an unknown kind
// changes nothing.
void TRMGameItemsEditorConfig::UpdateItemName(TRMGameItemType kind, const std::string& name) {
    for (GameItemEditorData& data : _gameItems)
        if (data.ItemType == kind) data.ItemName = name;
}

std::vector<GameItemEditorData> TRMGameItemsEditorConfig::KindsIn(TRMItemCategory categories) const {
    std::vector<GameItemEditorData> kinds;
    for (const GameItemEditorData& data : _gameItems) {
        // All of the entry's category bits must lie in the mask: an entry with two bits fails a
        // mask that holds just one of them. None is dropped whatever the mask.
        if (data.Category == TRMItemCategory::None || (data.Category & categories) != data.Category) continue;
        // Comparing addresses keeps the first entry of a kind only. When the category test dropped
        // that first entry, a later duplicate does not take its place.
        if (Find(data.ItemType) == &data) kinds.push_back(data);
    }
    return kinds;
}

TRMItemModel3D TRMGameItemsEditorConfig::Mesh(TRMGameItemType kind) { return TRMItemModel3D::ForKind(kind); }

}  // namespace parlor::triplematch
