/*
 * Keeps preferences in a table and stores them as one versioned JSON document through a
 * DurableFile. The constructor loads and repairs the table, then counts the bytes its values would
 * take; the setters use that count to refuse a change that would make the file too large to load
 * again. Without a background writer, Save serializes and writes directly. With one, SaveLater
 * only marks the values, HandOverPending submits a snapshot, and Flush waits for it. Both ways end
 * in WriteSnapshot.
 */
#include "engine/storage/PreferencesStore.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SafeText.h"
#include "engine/storage/SnapshotWriter.h"
#include "engine/storage/Utf8.h"

namespace engine {

namespace {

using nlohmann::json;

// Serialize writes this number and ParseEntries compares against it: a higher one is reported as
// newer, a lower one as unsupported.
constexpr int FormatVersion = 1;
constexpr std::size_t MaxDroppedNamed = 8;

// JSON has no number for NaN or the infinities, so they are written as strings that FloatFromJson
// turns back. Other floats widen to double without loss.
json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

bool FloatFromJson(const json& v, float& out) {
    if (v.is_number()) {
        const auto d = v.get<double>();
        // A number such as 1e39 fits a double but lies beyond the largest float, about 3.4e38, and
        // casting it would be undefined. The negated comparison would refuse a NaN as well.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;  // no float holds it
        out = static_cast<float>(d);
        return true;
    }
    if (!v.is_string()) return false;
    const auto& text = v.get_ref<const std::string&>();
    if (text == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "inf") out = std::numeric_limits<float>::infinity();
    else if (text == "-inf") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

// Reads an entry such as {"t":"i","v":5}, where "t" names the kind and "v" holds the value. `out`
// is assigned only on success.
bool ValueFromJson(const json& entry, PreferenceTable::Value& out) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string()) return false;
    const auto& type = entry["t"].get_ref<const std::string&>();
    const json& v = entry["v"];
    if (type == "i") {
        if (!v.is_number_integer()) return false;
        // The parser stores non-negative integers as unsigned. Reading 18446744073709551615 as a
        // signed 64-bit number would give -1 and pass the range check, so this case is compared
        // unsigned.
        if (v.is_number_unsigned()) {
            const auto n = v.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            out = static_cast<std::int32_t>(n);
            return true;
        }
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(n);
        return true;
    }
    if (type == "f") {
        float f = 0;
        if (!FloatFromJson(v, f)) return false;
        out = f;
        return true;
    }
    if (type == "s") {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    }
    return false;
}

// Names, a few at most, so a file of bad entries cannot flood the log.
std::string NameSome(const std::vector<std::string>& keys) {
    std::string names;
    for (std::size_t i = 0; i < keys.size() && i < MaxDroppedNamed; ++i) names += (i ? ", " : "") + SafeText::Name(keys[i]);
    // Ten keys give eight names followed by " and 2 more".
    if (keys.size() > MaxDroppedNamed) names += " and " + std::to_string(keys.size() - MaxDroppedNamed) + " more";
    return names;
}

// The text with every number no double holds ("1e400") written as null. The JSON reader refuses
// a whole document for one such number; as null it only makes the entry holding it malformed.
std::string NullOverflowingNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Text inside quotes is copied untouched, so a string value "1e400" survives. An escaped
        // quote does not end the string, which is why the character after a backslash is skipped
        // over.
        if (inString) {
            out += c;
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        // Takes the longest run of characters a number can hold and leaves the judging to strtod.
        std::size_t end = i + 1;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || std::strchr(".eE+-", text[end]) != nullptr))
            ++end;
        const std::string token = text.substr(i, end - i);
        char* parsedTo = nullptr;
        const double value = std::strtod(token.c_str(), &parsedTo);  // the C locale's point: the game never sets another
        // Only a token strtod consumes whole may become null: {"v":1e400} turns into {"v":null},
        // while a malformed 1e400- is kept for the parser to refuse. 1e-400 comes out near zero,
        // not infinite, and is kept too.
        const bool overflows = parsedTo == token.c_str() + token.size() && std::isinf(value);
        out.append(overflows ? "null" : token);
        i = end;
    }
    return out;
}

// Fills `entries` with every sound entry and `dropped` with the keys of the others. Refuses a
// text that is not a preferences file at all; malformed entries are dropped and named.
DurableFile::Parsed ParseEntries(const std::string& text, PreferenceTable::Entries& entries, std::vector<std::string>& dropped) {
    json document;
    bool overflowed = false;
    // out_of_range derives from json::exception, so its handler has to come first or the second
    // attempt would never run.
    try {
        document = json::parse(text);
    } catch (const json::out_of_range&) {  // a number out of range ("1e400"): only its entry is lost
        document = json::parse(NullOverflowingNumbers(text), nullptr, false);
        if (document.is_discarded()) return "a number out of range";
        overflowed = true;
    } catch (const json::exception& e) {  // a syntax error
        return SafeText::JsonError(e);
    }
    if (!document.is_object()) return "not a JSON object";
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) return "no format version";
    // Compared in the signedness it was parsed with, so a huge unsigned version cannot wrap to a
    // negative one and pass for an old format.
    if (version->is_number_unsigned() ? version->get<std::uint64_t>() > FormatVersion : version->get<std::int64_t>() > FormatVersion) {
        return DurableFile::Parsed::Newer("format version " + version->dump());
    }
    if (version->get<std::int64_t>() != FormatVersion) return "unsupported format version " + version->dump();
    const auto list = document.find("entries");
    if (list == document.end() || !list->is_object()) return std::string("no \"entries\" object");
    for (const auto& [key, entry] : list->items()) {
        PreferenceTable::Value value;
        if (IsValidUtf8(key) && ValueFromJson(entry, value)) {
            entries.emplace(key, std::move(value));
            continue;
        }
        dropped.push_back(key);
    }
    // An overflow can leave nothing to drop, for instance when the number sits in a field that is
    // not read. The load still counts as partial then, because the text was altered to parse it.
    if (dropped.empty() && !overflowed) return list->empty() ? DurableFile::Parsed::Nothing() : DurableFile::Parsed{};
    const std::string overflow = overflowed ? "a number out of range" : "";
    DurableFile::Parsed parsed = DurableFile::Parsed::Partly(
        dropped.empty() ? "read " + overflow + " as nothing"
                        : "dropped the malformed " + std::string(dropped.size() == 1 ? "entry " : "entries ") + NameSome(dropped) +
                              (overflowed ? " (" + overflow + ")" : ""));
    // When every entry was dropped, the file is reported as holding nothing, as an empty one is.
    parsed.empty = entries.empty();
    return parsed;
}

// Both the table's map and the JSON object are ordered by key, so equal entries give equal bytes.
// HandOverPending and WriteSnapshot compare snapshots on that basis.
std::string Serialize(const PreferenceTable::Entries& entries) {
    json list = json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) list[key] = {{"t", "i"}, {"v", *i}};
        else if (const auto* f = std::get_if<float>(&value)) list[key] = {{"t", "f"}, {"v", FloatToJson(*f)}};
        else list[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    const json document = {{"version", FormatVersion}, {"entries", std::move(list)}};
    return document.dump() + "\n";
}

// What one entry adds to the serialized file, its separating comma included.
std::size_t EntryBytes(const std::string& key, const PreferenceTable::Value& value) {
    PreferenceTable::Entries one;
    one.emplace(key, value);
    // The empty document takes 27 bytes, and with the key "a" holding the integer 5 it takes 46.
    // The difference of 19 plus a comma makes 20. The last entry has no comma in the file, so a
    // sum of these is one byte above the real size.
    return Serialize(one).size() - Serialize({}).size() + 1;
}

}  // namespace

void PreferencesStore::CountBytes() {
    // Counted from the values rather than from the file's length, since the file read may be laid
    // out differently or have lost entries.
    _bytes = Serialize({}).size();
    for (const auto& [key, value] : _table.All()) _bytes += EntryBytes(key, value);
}

void PreferencesStore::SetChecked(const std::string& key, PreferenceTable::Value value) {
    // Text the file cannot hold is the table's to refuse, before any size is measured.
    if (const auto* text = std::get_if<std::string>(&value); (text && !IsValidUtf8(*text)) || !IsValidUtf8(key)) {
        _table.Set(key, std::move(value));
        return;
    }
    // A key that is already there is replaced, so its old share is taken off: at 1000 bytes in
    // total, going from a 20-byte entry to a 50-byte one gives 1030.
    const std::size_t before = _table.HasKey(key) ? EntryBytes(key, _table.All().at(key)) : 0;
    const std::size_t after = EntryBytes(key, value);
    // A refused change keeps the old value and does not throw. The reporter hears of the first
    // refusal only, as the flag is not reset.
    if (_bytes - before + after > _file.MaxBytes()) {
        if (!_reportedTooLarge && _onError)
            _onError(TooLargeErrorCode, "Not saving " + SafeText::Name(key) + ": the save would grow past the " +
                                            std::to_string(_file.MaxBytes()) + " bytes a load reads");
        _reportedTooLarge = true;
        return;
    }
    _table.Set(key, std::move(value));
    _bytes = _bytes - before + after;
}

PreferencesStore::PreferencesStore(const std::filesystem::path& dataDir, StorageErrorReporter onError, std::size_t maxBytes)
    : _file(dataDir / FileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, maxBytes), _onError(onError) {
    std::vector<std::string> lost;  // keys the file read last dropped
    const auto parse = [this, &lost](const std::string& text) {
        PreferenceTable::Entries entries;
        std::vector<std::string> dropped;
        DurableFile::Parsed parsed = ParseEntries(text, entries, dropped);
        // The table is replaced only by a text that was accepted, so a refused main file leaves
        // nothing behind when the backup is tried.
        if (parsed.refused.empty()) {
            _table.ReplaceAll(std::move(entries));
            lost = std::move(dropped);
        }
        return parsed;
    };
    // An entry the main file lost is taken from the backup when it is sound there.
    const auto supplement = [this, &lost](const std::string& backupText) {
        PreferenceTable::Entries previous;
        std::vector<std::string> ignored;
        if (!ParseEntries(backupText, previous, ignored).refused.empty()) return std::string();
        std::vector<std::string> taken;
        // Only keys the main file lost are looked up, so values it did deliver are not overwritten
        // by older ones.
        for (const std::string& key : lost) {
            const auto it = previous.find(key);
            if (it == previous.end()) continue;
            try {
                _table.Set(key, it->second);
                taken.push_back(key);
            } catch (const std::invalid_argument&) {  // text that is not UTF-8 stays lost
            }
        }
        return taken.empty() ? std::string() : NameSome(taken);
    };
    const auto result = _file.Load(parse, supplement);
    _lastLoadError = result.error;
    // What is on disk is not what was read: the next save writes it even if nothing changes.
    if (result.loaded && !_lastLoadError.empty()) _table.MarkChanged();
    if (!_lastLoadError.empty() && onError) onError(LoadErrorCode, _lastLoadError);
    // Comes after loading because the parser and the supplement change the table directly, without
    // updating the byte count.
    CountBytes();
}

std::int32_t PreferencesStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return _table.GetInt(key, defaultValue);
}

void PreferencesStore::SetInt(const std::string& key, std::int32_t value) { SetChecked(key, value); }

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    return _table.GetFloat(key, defaultValue);
}

void PreferencesStore::SetFloat(const std::string& key, float value) { SetChecked(key, value); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return _table.GetString(key, defaultValue);
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) { SetChecked(key, value); }

bool PreferencesStore::HasKey(const std::string& key) const { return _table.HasKey(key); }

void PreferencesStore::DeleteKey(const std::string& key) {
    // Measured before the deletion, while the old value can still be read.
    if (_table.HasKey(key)) _bytes -= EntryBytes(key, _table.All().at(key));
    _table.DeleteKey(key);
}

void PreferencesStore::DeleteAll() {
    _table.DeleteAll();
    CountBytes();
}

PreferencesStore::~PreferencesStore() {
    // Writes what was marked and waits for it. Changes that neither Save nor SaveLater has marked
    // are not written here.
    if (_writer) Flush();
}

void PreferencesStore::WriteSnapshot(const std::string& snapshot) {
    // The backup is removed only after this write succeeds; if it throws, the backup stays.
    _file.Write(snapshot);
    // Emptied on purpose: the backup would be taken for what the empty file lost.
    if (snapshot == Serialize({})) _file.RemoveBackup();
}

void PreferencesStore::Save() {
    if (!_writer) {
        // A write that throws skips MarkSaved, so the changes still count as unsaved.
        WriteSnapshot(Serialize(_table.All()));
        _table.MarkSaved();
        return;
    }
    // Without the mark, HandOverPending would return at once and Flush would wait without
    // submitting the current values.
    _marked = true;
    const std::string error = Flush();
    if (!error.empty()) throw StorageError(error);
}

void PreferencesStore::StartBackgroundWriter() {
    if (_writer) return;
    _writer = std::make_unique<SnapshotWriter>([this](const std::string& snapshot) { WriteSnapshot(snapshot); });
}

void PreferencesStore::SaveLater() {
    if (!_writer) {
        if (_table.HasUnsavedChanges()) Save();
        return;
    }
    _marked = true;
}

void PreferencesStore::HandOverPending() {
    if (!_writer || !_marked) return;
    _marked = false;
    // Unchanged values are on disk already, unless the last write failed.
    const bool lastWriteFailed = !_writer->LastError().empty();
    // After a failed write the values go out again even though the table no longer counts them as
    // unsaved.
    if (!_table.HasUnsavedChanges() && !lastWriteFailed) return;
    std::string snapshot = Serialize(_table.All());
    // Cleared at hand-over, not when the write is done, so changes made in the meantime raise the
    // flag again. A failure is noticed through LastError at the next marked hand-over.
    _table.MarkSaved();
    // Values changed and changed back since the last hand-over make the bytes already handed over.
    if (snapshot == _handedOver && !lastWriteFailed) return;
    // Setting 1 to 2 and back to 1 raises the flag but gives these same bytes, and that is what
    // the comparison above catches.
    _handedOver = snapshot;
    _writer->Submit(std::move(snapshot));
}

std::string PreferencesStore::Flush() {
    // Without a background writer nothing is written here; Save and SaveLater have already done so
    // themselves.
    if (!_writer) return "";
    HandOverPending();
    return _writer->Flush();
}

void PreferencesStore::SetWriteResultHandler(WriteResultHandler onResult) {
    // Takes effect only once StartBackgroundWriter has run; a handler given earlier is not kept.
    if (_writer) _writer->SetResultHandler(std::move(onResult));
}

std::uint64_t PreferencesStore::BackgroundWrites() const { return _writer ? _writer->WritesDone() : 0; }

bool PreferencesStore::HasUnsavedChanges() const { return _table.HasUnsavedChanges(); }

}  // namespace engine
