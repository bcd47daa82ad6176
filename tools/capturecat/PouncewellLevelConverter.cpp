/*
 * Reads a level from a foreign JSON layout into CaptureCatLevelData and writes it out in the
 * game's own layout. ConvertFile runs the whole path: it reads the text, Load builds the level,
 * and SaveLevel writes what ConvertToJson returns. The small readers at the top carry the path of
 * the value they read, so a malformed field is reported by its place, such as "Cells[2].Index.x".
 * The two layouts use their words differently: a "Block" inside a source cell becomes a cat box,
 * while the source's "Boxes" become the blocks.
 */
#include "PouncewellLevelConverter.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor::capturecat {

namespace {

using json = nlohmann::json;

// At the top level the path is empty and the key stands alone: "TimeLimit", but "Cells[2].Index"
// further in.
std::string Join(const std::string& path, std::string_view key) { return path.empty() ? std::string(key) : path + "." + std::string(key); }

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which plain char can hold for bytes outside ASCII.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The member named `key` in any letter case; null when absent or null.
const json* Member(const json& object, std::string_view key, const std::string& path) {
    // The result points into the object, so it is valid only as long as the object is. If two keys
    // differ only in case, the first in the object's own order wins.
    if (!object.is_object()) throw FieldJsonError(path, "expected an object, got " + FieldJson::KindOf(object));
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameLetters(it.key(), key)) return it->is_null() ? nullptr : &*it;
    return nullptr;
}

// An absent or null number reads as 0, so a cell without "x" lies in column 0 and an entry without
// "Color" gets colour value 0. A value that cannot be read as a number throws, with the key added
// to the path.
int Int(const json& object, std::string_view key, const std::string& path) {
    const json* value = Member(object, key, path);
    if (!value) return 0;
    int number = 0;
    try {
        FieldJson::Read(*value, number);
    } catch (const FieldJsonError& e) {
        throw e.Within(Join(path, key));
    }
    return number;
}

// An absent list reads as empty; anything but an array is malformed.
const json& List(const json& object, std::string_view key, const std::string& path) {
    // Static because a reference is returned: a local array would be gone by the time the caller
    // loops over it.
    static const json empty = json::array();
    const json* value = Member(object, key, path);
    if (!value) return empty;
    if (!value->is_array()) throw FieldJsonError(Join(path, key), "expected an array, got " + FieldJson::KindOf(*value));
    return *value;
}

Vector2Int Cell(const json& value, const std::string& path) { return {Int(value, "x", path), Int(value, "y", path)}; }

// "0", "1" and "2", as a number or a text, name the difficulties; anything else is Normal.
CtcDifficulty Difficulty(const json* value) {
    if (!value) return CtcDifficulty::Normal;
    // dump() turns the number 1 into "1", so numbers and texts share the comparisons below. A 1.0
    // dumps as "1.0" and therefore counts as Normal.
    const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    if (text == "1") return CtcDifficulty::Hard;
    if (text == "2") return CtcDifficulty::VeryHard;
    return CtcDifficulty::Normal;
}

json WriteCell(Vector2Int cell) { return json{{"x", cell.x}, {"y", cell.y}}; }

}  // namespace

CaptureCatLevelData PouncewellLevelConverter::Load(const std::string& jsonContent) {
    json file;
    try {
        file = json::parse(jsonContent);
    } catch (const json::parse_error& e) {
        // Rethrown as FieldJsonError with an empty path, so broken JSON and malformed fields reach
        // the caller as the same type.
        throw FieldJsonError("", std::string("not JSON: ") + e.what());
    }
    // The level gets a new id on each load, so converting the same file twice gives two levels
    // with different ids.
    CaptureCatLevelData level(Guid::NewGuid(), Difficulty(Member(file, "Difficulty", "")), Int(file, "TimeLimit", ""), {}, {}, {}, {});
    const json& cells = List(file, "Cells", "");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string path = fmt::format("Cells[{}]", i);
        const json* index = Member(cells[i], "Index", path);
        const Vector2Int at = index ? Cell(*index, path + ".Index") : Vector2Int{};
        // A cell with a box gets no floor, and a "Cat" beside the box is not read. The queued cats
        // keep their order and take the position of the box's cell.
        if (const json* box = Member(cells[i], "Block", path)) {
            CtcCatBox catBox{at, static_cast<CtcDirection>(Int(*box, "Direction", path + ".Block")), {}, CtcCatBoxState::Idle};
            const json& queue = List(*box, "Cats", path + ".Block");
            for (std::size_t j = 0; j < queue.size(); ++j)
                catBox.Cats.push_back({at, static_cast<CtcColor>(Int(queue[j], "Color", fmt::format("{}.Block.Cats[{}]", path, j))), CtcCatState::Idle});
            level.CatBoxes.push_back(std::move(catBox));
            continue;
        }
        // Floor and cat are separate records at the same position, so a cell with a cat adds to
        // both lists.
        level.Floors.push_back({at});
        if (const json* cat = Member(cells[i], "Cat", path))
            level.Cats.push_back({at, static_cast<CtcColor>(Int(*cat, "Color", path + ".Cat")), CtcCatState::Idle});
    }
    const json& boxes = List(file, "Boxes", "");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string path = fmt::format("Boxes[{}]", i);
        CtcBlock block;
        const json& blockCells = List(boxes[i], "Cells", path);
        for (std::size_t j = 0; j < blockCells.size(); ++j) block.Cells.push_back(Cell(blockCells[j], fmt::format("{}.Cells[{}]", path, j)));
        // The source's numbers are taken as the enum's own values, here as for directions and
        // gimmicks. Renumbering one of these enums would change the meaning of converted levels.
        block.Color = static_cast<CtcColor>(Int(boxes[i], "Color", path));
        block.Capacity = Int(boxes[i], "Count", path);
        // Makes the optional list present even when the source has no gimmicks, so the loop below
        // can push into it.
        block.Gimmicks.emplace();
        const json& gimmicks = List(boxes[i], "Gimmicks", path);
        for (std::size_t j = 0; j < gimmicks.size(); ++j) {
            const std::string at = fmt::format("{}.Gimmicks[{}]", path, j);
            block.Gimmicks->push_back({static_cast<CtcGimmickType>(Int(gimmicks[j], "Type", at)), static_cast<CtcOrientation>(Int(gimmicks[j], "Orientation", at))});
        }
        level.Blocks.push_back(std::move(block));
    }
    return level;
}

std::string PouncewellLevelConverter::ConvertToJson(const CaptureCatLevelData& level) {
    json floors = json::array(), cats = json::array(), boxes = json::array(), blocks = json::array();
    for (const CtcFloor& floor : level.Floors) floors.push_back({{"position", WriteCell(floor.Position)}});
    for (const CtcCat& cat : level.Cats) cats.push_back({{"position", WriteCell(cat.Position)}, {"color", static_cast<int>(cat.Color)}});
    for (const CtcCatBox& box : level.CatBoxes) {
        json queue = json::array();
        for (const CtcCat& cat : box.Cats) queue.push_back({{"position", WriteCell(cat.Position)}, {"color", static_cast<int>(cat.Color)}});
        boxes.push_back({{"position", WriteCell(box.Position)}, {"direction", static_cast<int>(box.Direction)}, {"cats", std::move(queue)}});
    }
    for (const CtcBlock& block : level.Blocks) {
        json cells = json::array(), gimmicks = json::array();
        for (Vector2Int cell : block.Cells) cells.push_back(WriteCell(cell));
        // A record without a gimmick list is written with an empty one.
        if (block.Gimmicks)
            for (const CtcGimmick& gimmick : *block.Gimmicks)
                gimmicks.push_back({{"type", static_cast<int>(gimmick.Type)}, {"orientation", static_cast<int>(gimmick.Orientation)}});
        json entry{{"cells", std::move(cells)}, {"color", static_cast<int>(block.Color)}, {"gimmicks", std::move(gimmicks)}, {"capacity", block.Capacity}};
        // The key is written only for a grouped block. Load sets no group, so this matters for
        // levels that come from elsewhere.
        if (block.CombinedGroupId != 0) entry["combined_group_id"] = block.CombinedGroupId;
        blocks.push_back(std::move(entry));
    }
    // The record's own identity goes with it: a file without its "uuid" reads back under the
    // empty id, which every such level would share.
    json file;
    // The qualified name calls the base class's WriteJson, not an override. The level's own fields
    // are then merged over it by update, which would replace a key of the same name.
    level.AbstractMiniGameLevelData::WriteJson(file);
    file.update(json{{"difficulty", static_cast<int>(level.Difficulty)},
                     {"time_limit", level.TimeLimit},
                     {"floors", std::move(floors)},
                     {"cats", std::move(cats)},
                     {"cat_boxes", std::move(boxes)},
                     {"blocks", std::move(blocks)}});
    return file.dump(2);
}

// The number is padded to four digits: level 7 is written to ctc_0007.json, while 12345 keeps its
// five.
std::filesystem::path PouncewellLevelConverter::SaveLevel(const CaptureCatLevelData& level, int levelNumber, const std::filesystem::path& outputFolder) {
    return SaveLevel(level, outputFolder / fmt::format("ctc_{:04}.json", levelNumber));
}

std::filesystem::path PouncewellLevelConverter::SaveLevel(const CaptureCatLevelData& level, const std::filesystem::path& outputFilePath) {
    // The text is complete before the file is opened, so an error while building it does not
    // truncate an existing file.
    const std::string text = ConvertToJson(level);
    // The folder must already exist: ofstream does not create it, and the failed open ends in the
    // throw below.
    std::ofstream out(outputFilePath, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + outputFilePath.string());
    return outputFilePath;
}

// Failures do not leave as exceptions derived from std::exception: they become one line in
// `errors` and the return value 1, while success gives 0.
int PouncewellLevelConverter::ConvertFile(const std::filesystem::path& input, int levelNumber, const std::filesystem::path& outputFolder,
                                          std::ostream& errors) {
    try {
        std::ifstream in(input, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + input.string());
        std::ostringstream text;
        // An empty file leaves an empty string here, which json::parse rejects, so it is reported
        // like other malformed input.
        text << in.rdbuf();
        // The whole level is read before anything is written, so a malformed file leaves none.
        const CaptureCatLevelData level = Load(text.str());
        SaveLevel(level, levelNumber, outputFolder);
        return 0;
    } catch (const std::exception& e) {
        errors << input.string() << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace parlor::capturecat
