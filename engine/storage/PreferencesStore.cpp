#include "engine/storage/PreferencesStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/SafeText.h"
#include "engine/storage/SnapshotWriter.h"
#include "engine/storage/Utf8.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr int FormatVersion = 1;
constexpr std::size_t MaxDroppedNamed = 8;

json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

bool FloatFromJson(const json& v, float& out) {
    if (v.is_number()) {
        const auto d = v.get<double>();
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

bool ValueFromJson(const json& entry, PreferenceTable::Value& out) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string()) return false;
    const auto& type = entry["t"].get_ref<const std::string&>();
    const json& v = entry["v"];
    if (type == "i") {
        if (!v.is_number_integer()) return false;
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

// Fills `entries` with every sound entry. Refuses a text that is not a preferences file at all;
// malformed entries are dropped and named.
DurableFile::Parsed ParseEntries(const std::string& text, PreferenceTable::Entries& entries) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        return SafeText::JsonError(e);
    }
    if (!document.is_object()) return "not a JSON object";
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) return "no format version";
    if (version->get<std::int64_t>() != FormatVersion) {
        return "unsupported format version " + std::to_string(version->get<std::int64_t>());
    }
    const auto list = document.find("entries");
    if (list == document.end() || !list->is_object()) return std::string("no \"entries\" object");
    std::string dropped;
    std::size_t droppedCount = 0;
    for (const auto& [key, entry] : list->items()) {
        PreferenceTable::Value value;
        if (IsValidUtf8(key) && ValueFromJson(entry, value)) {
            entries.emplace(key, std::move(value));
            continue;
        }
        // Named, a few at most, so a file of bad entries cannot flood the log.
        if (droppedCount++ < MaxDroppedNamed) dropped += (dropped.empty() ? "" : ", ") + SafeText::Name(key);
    }
    if (droppedCount == 0) return {};
    if (droppedCount > MaxDroppedNamed) dropped += " and " + std::to_string(droppedCount - MaxDroppedNamed) + " more";
    return DurableFile::Parsed::Partly("dropped the malformed " + std::string(droppedCount == 1 ? "entry " : "entries ") +
                                       dropped);
}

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

}  // namespace

PreferencesStore::PreferencesStore(const std::filesystem::path& dataDir, StorageErrorReporter onError)
    : _file(dataDir / FileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) {
    const auto result = _file.Load([this](const std::string& text) {
        PreferenceTable::Entries entries;
        DurableFile::Parsed parsed = ParseEntries(text, entries);
        if (parsed.refused.empty()) _table.ReplaceAll(std::move(entries));
        return parsed;
    });
    _lastLoadError = result.error;
    if (!_lastLoadError.empty() && onError) onError(LoadErrorCode, _lastLoadError);
}

std::int32_t PreferencesStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return _table.GetInt(key, defaultValue);
}

void PreferencesStore::SetInt(const std::string& key, std::int32_t value) { _table.Set(key, value); }

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    return _table.GetFloat(key, defaultValue);
}

void PreferencesStore::SetFloat(const std::string& key, float value) { _table.Set(key, value); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return _table.GetString(key, defaultValue);
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) { _table.Set(key, value); }

bool PreferencesStore::HasKey(const std::string& key) const { return _table.HasKey(key); }

void PreferencesStore::DeleteKey(const std::string& key) { _table.DeleteKey(key); }

void PreferencesStore::DeleteAll() { _table.DeleteAll(); }

PreferencesStore::~PreferencesStore() {
    if (_writer) Flush();
}

void PreferencesStore::Save() {
    if (!_writer) {
        _file.Write(Serialize(_table.All()));
        _table.MarkSaved();
        return;
    }
    _marked = true;
    const std::string error = Flush();
    if (!error.empty()) throw StorageError(error);
}

void PreferencesStore::StartBackgroundWriter() {
    if (_writer) return;
    _writer = std::make_unique<SnapshotWriter>([this](const std::string& snapshot) { _file.Write(snapshot); });
}

void PreferencesStore::SaveLater() {
    if (!_writer) {
        Save();
        return;
    }
    _marked = true;
}

void PreferencesStore::HandOverPending() {
    if (!_writer || !_marked) return;
    _marked = false;
    _writer->Submit(Serialize(_table.All()));
    _table.MarkSaved();
}

std::string PreferencesStore::Flush() {
    if (!_writer) return "";
    HandOverPending();
    return _writer->Flush();
}

void PreferencesStore::SetWriteResultHandler(WriteResultHandler onResult) {
    if (_writer) _writer->SetResultHandler(std::move(onResult));
}

std::uint64_t PreferencesStore::BackgroundWrites() const { return _writer ? _writer->WritesDone() : 0; }

bool PreferencesStore::HasUnsavedChanges() const { return _table.HasUnsavedChanges(); }

}  // namespace engine
