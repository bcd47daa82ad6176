/*
 * Reads a capture cat level from JSON, writes it back, and works out the board's height. Reading
 * goes down from ReadJson through one helper per record, each of which receives the path of its
 * value, so a fault names the exact spot, such as blocks[2].cells[0].x. Optional members keep the
 * value they had when their key is absent, while required lists raise a fault. WriteJson uses the
 * same keys, so a change to a record has to be made on both sides.
 */
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::capturecat {

namespace {

using json = nlohmann::json;

// Reads `object[key]` into `value` when present; a fault names the member's path.
template <class T>
void ReadMember(const json& object, std::string_view key, T& value, const std::string& path) {
    // An absent key leaves the value alone, so whatever the caller put there serves as the
    // default.
    const auto it = object.find(key);
    if (it == object.end()) return;
    try {
        FieldJson::Read(*it, value);
    } catch (const FieldJsonError& e) {
        // The inner error knows only its place inside this value; the member's own path is added
        // here.
        throw e.Within(path + std::string(key));
    }
}

// Enums are stored as numbers. The number starts from the current value, so an absent key casts
// back to the same enumerator.
template <class E>
void ReadEnum(const json& object, std::string_view key, E& value, const std::string& path) {
    std::int32_t number = static_cast<std::int32_t>(value);
    ReadMember(object, key, number, path);
    value = static_cast<E>(number);
}

// Returns its argument, so a check can be wrapped around a value in the middle of an expression.
const json& RequireObject(const json& value, const std::string& path) {
    if (!value.is_object()) throw FieldJsonError(path, "expected an object, got " + FieldJson::KindOf(value));
    return value;
}

// The array under `key`; null when absent and not `required` (a required one that is absent or
// null is a fault).
const json* ListMember(const json& object, std::string_view key, bool required, const std::string& path) {
    const auto it = object.find(key);
    // A list set to null is treated like an absent one.
    if (it == object.end() || it->is_null()) {
        if (required) throw FieldJsonError(path + std::string(key), "required list missing");
        return nullptr;
    }
    if (!it->is_array()) throw FieldJsonError(path + std::string(key), "expected an array, got " + FieldJson::KindOf(*it));
    // Points into the parsed document, so it is valid only while that is alive.
    return &*it;
}

Vector2Int ReadCell(const json& value, const std::string& path) {
    RequireObject(value, path);
    Vector2Int cell;
    // The path gets its dot here, as ReadMember joins path and key directly: "floors[3].position"
    // and "x" give "floors[3].position.x".
    ReadMember(value, "x", cell.x, path + ".");
    ReadMember(value, "y", cell.y, path + ".");
    return cell;
}

// An absent position gives a default cell, but one that is present must be an object, so a null is
// a fault.
Vector2Int ReadPosition(const json& object, const std::string& path) {
    const auto it = object.find("position");
    return it == object.end() ? Vector2Int{} : ReadCell(*it, path + "position");
}

CtcCat ReadCat(const json& value, const std::string& path) {
    RequireObject(value, path);
    CtcCat cat;
    cat.Position = ReadPosition(value, path + ".");
    ReadEnum(value, "color", cat.Color, path + ".");
    ReadEnum(value, "state", cat.State, path + ".");
    return cat;
}

// Accepts the null that ListMember returns for an absent optional list and gives an empty vector.
// The list order is kept.
std::vector<CtcCat> ReadCats(const json* list, const std::string& path) {
    std::vector<CtcCat> cats;
    if (!list) return cats;
    for (std::size_t i = 0; i < list->size(); ++i) cats.push_back(ReadCat((*list)[i], path + "[" + std::to_string(i) + "]"));
    return cats;
}

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char can hold.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Gimmick members are matched without regard to letter case.
CtcGimmick ReadGimmick(const json& value, const std::string& path) {
    RequireObject(value, path);
    CtcGimmick gimmick;
    // Walks all members because find matches case exactly. If a key occurs in two spellings, the
    // one visited last wins; keys are visited in sorted order, so "type" prevails over "Type".
    for (const auto& [key, member] : value.items()) {
        std::int32_t number = 0;
        const bool isType = SameLetters(key, "type");
        // Other keys are skipped before their value is read, so they may hold anything.
        if (!isType && !SameLetters(key, "orientation")) continue;
        try {
            FieldJson::Read(member, number);
        } catch (const FieldJsonError& e) {
            throw e.Within(path + "." + key);
        }
        if (isType) gimmick.Type = static_cast<CtcGimmickType>(number);
        else gimmick.Orientation = static_cast<CtcOrientation>(number);
    }
    return gimmick;
}

CtcBlock ReadBlock(const json& value, const std::string& path) {
    RequireObject(value, path);
    CtcBlock block;
    // Required, so ListMember throws instead of returning null and the loop can dereference it.
    const json* cells = ListMember(value, "cells", true, path + ".");
    for (std::size_t i = 0; i < cells->size(); ++i) block.Cells.push_back(ReadCell((*cells)[i], path + ".cells[" + std::to_string(i) + "]"));
    ReadEnum(value, "color", block.Color, path + ".");
    if (const json* gimmicks = ListMember(value, "gimmicks", false, path + ".")) {
        // Created even for an empty array, which keeps "gimmicks": [] distinct from no gimmicks
        // key. WriteJson preserves the difference.
        block.Gimmicks.emplace();
        for (std::size_t i = 0; i < gimmicks->size(); ++i)
            block.Gimmicks->push_back(ReadGimmick((*gimmicks)[i], path + ".gimmicks[" + std::to_string(i) + "]"));
    }
    ReadMember(value, "capacity", block.Capacity, path + ".");
    ReadEnum(value, "state", block.State, path + ".");
    ReadMember(value, "combined_group_id", block.CombinedGroupId, path + ".");
    return block;
}

CtcCatBox ReadCatBox(const json& value, const std::string& path) {
    RequireObject(value, path);
    CtcCatBox box;
    box.Position = ReadPosition(value, path + ".");
    ReadEnum(value, "direction", box.Direction, path + ".");
    // A box must have a cats list, though it may be empty. Its cats are read like board cats, so
    // each may carry a position of its own.
    box.Cats = ReadCats(ListMember(value, "cats", true, path + "."), path + ".cats");
    ReadEnum(value, "state", box.State, path + ".");
    return box;
}

json WriteCell(Vector2Int cell) { return json{{"x", cell.x}, {"y", cell.y}}; }

json WriteCat(const CtcCat& cat) {
    return json{{"position", WriteCell(cat.Position)}, {"color", static_cast<std::int32_t>(cat.Color)}, {"state", static_cast<std::int32_t>(cat.State)}};
}

}  // namespace

// Takes the lists by value and moves them into place, so a caller that moves its vectors in pays
// for no copy.
CaptureCatLevelData::CaptureCatLevelData(const Guid& levelId, CtcDifficulty difficulty, std::int32_t timeLimit, std::vector<CtcFloor> floors,
                                         std::vector<CtcCat> cats, std::vector<CtcCatBox> catBoxes, std::vector<CtcBlock> blocks)
    : AbstractMiniGameLevelData(levelId, MiniGameType::CaptureCat),
      Difficulty(difficulty),
      TimeLimit(timeLimit),
      Floors(std::move(floors)),
      Cats(std::move(cats)),
      CatBoxes(std::move(catBoxes)),
      Blocks(std::move(blocks)) {}

// Replaces the lists but lets difficulty and time limit keep their present values when the file
// lacks them. Members are filled in turn, so a fault in blocks, for instance, is thrown after
// floors, cats and boxes have already been replaced.
void CaptureCatLevelData::ReadJson(const json& file) {
    AbstractMiniGameLevelData::ReadJson(file);
    RequireObject(file, "");
    ReadEnum(file, "difficulty", Difficulty, "");
    ReadMember(file, "time_limit", TimeLimit, "");

    // The lists are appended to below, so contents from an earlier read must go first.
    Floors.clear();
    // The one list a level must have; cats, boxes and blocks may be absent.
    const json* floors = ListMember(file, "floors", true, "");
    for (std::size_t i = 0; i < floors->size(); ++i) {
        const std::string path = "floors[" + std::to_string(i) + "]";
        Floors.push_back(CtcFloor{ReadPosition(RequireObject((*floors)[i], path), path + ".")});
    }
    // Needs no clear, as the assignment replaces the old list, with an empty one if the key is
    // absent.
    Cats = ReadCats(ListMember(file, "cats", false, ""), "cats");
    CatBoxes.clear();
    if (const json* boxes = ListMember(file, "cat_boxes", false, ""))
        for (std::size_t i = 0; i < boxes->size(); ++i) CatBoxes.push_back(ReadCatBox((*boxes)[i], "cat_boxes[" + std::to_string(i) + "]"));
    Blocks.clear();
    if (const json* blocks = ListMember(file, "blocks", false, ""))
        for (std::size_t i = 0; i < blocks->size(); ++i) Blocks.push_back(ReadBlock((*blocks)[i], "blocks[" + std::to_string(i) + "]"));
}

// Writes each enum as its number and all four lists even when empty, so ReadJson finds the floors
// list it requires.
void CaptureCatLevelData::WriteJson(json& file) const {
    AbstractMiniGameLevelData::WriteJson(file);
    file["difficulty"] = static_cast<std::int32_t>(Difficulty);
    file["time_limit"] = TimeLimit;
    json floors = json::array();
    for (const CtcFloor& floor : Floors) floors.push_back(json{{"position", WriteCell(floor.Position)}});
    file["floors"] = std::move(floors);
    json cats = json::array();
    for (const CtcCat& cat : Cats) cats.push_back(WriteCat(cat));
    file["cats"] = std::move(cats);
    json boxes = json::array();
    for (const CtcCatBox& box : CatBoxes) {
        // The cats go out in the order they have in the box, and ReadCats restores that order.
        json queue = json::array();
        for (const CtcCat& cat : box.Cats) queue.push_back(WriteCat(cat));
        boxes.push_back(json{{"position", WriteCell(box.Position)},
                             {"direction", static_cast<std::int32_t>(box.Direction)},
                             {"cats", std::move(queue)},
                             {"state", static_cast<std::int32_t>(box.State)}});
    }
    file["cat_boxes"] = std::move(boxes);
    json blocks = json::array();
    for (const CtcBlock& block : Blocks) {
        json cells = json::array();
        for (Vector2Int cell : block.Cells) cells.push_back(WriteCell(cell));
        json entry{{"cells", std::move(cells)},
                   {"color", static_cast<std::int32_t>(block.Color)},
                   {"capacity", block.Capacity},
                   {"state", static_cast<std::int32_t>(block.State)}};
        // Written only if the block has a gimmick list, be it empty, so that reading it back gives
        // the same state.
        if (block.Gimmicks) {
            json gimmicks = json::array();
            for (const CtcGimmick& gimmick : *block.Gimmicks)
                gimmicks.push_back(json{{"type", static_cast<std::int32_t>(gimmick.Type)}, {"orientation", static_cast<std::int32_t>(gimmick.Orientation)}});
            // The keys inside are written in lower case, whatever spelling was read.
            entry["gimmicks"] = std::move(gimmicks);
        }
        // A group id of 0 is left out of the file.
        if (block.CombinedGroupId != 0) entry["combined_group_id"] = block.CombinedGroupId;
        blocks.push_back(std::move(entry));
    }
    file["blocks"] = std::move(blocks);
}

// Counts the rows from the lowest to the highest y among floors and cat boxes, both ends included.
// Floors at y 0 to 4 with a box at y 5 give 5 - 0 + 1 = 6. Cats and blocks are not looked at.
std::int32_t CaptureCatLevelData::Height() const {
    // Without floors the height is 0, even if there are boxes; the check also guards the front()
    // below.
    if (Floors.empty()) return 0;
    std::int32_t low = Floors.front().Position.y;
    // Both bounds start at a real floor rather than at 0, so a board at y 3 to 5 gives 3, not 6.
    std::int32_t high = low;
    const auto widen = [&](std::int32_t y) {
        low = std::min(low, y);
        high = std::max(high, y);
    };
    for (const CtcFloor& floor : Floors) widen(floor.Position.y);
    for (const CtcCatBox& box : CatBoxes) widen(box.Position.y);
    return high - low + 1;
}

}  // namespace parlor::capturecat
