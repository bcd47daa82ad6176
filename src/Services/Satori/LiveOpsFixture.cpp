/*
 * Turns the JSON text of a fixture into a LiveOpsFixture, strictly: the first problem throws and
 * no partial fixture is returned. Parse goes through the top-level members in turn, and small
 * helpers check one value each. They take the value's path, such as flags[2], which becomes the
 * front of the error message. ReadFile wraps Parse and puts the file's name before that.
 */
#include "Services/Satori/LiveOpsFixture.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"

namespace parlor {

namespace {

using nlohmann::json;

// Never returns, so the helpers use a value right after its check without an else branch.
[[noreturn]] void LiveOpsFixtureError(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where + ": " + what);
}

// Makes a misspelt member an error instead of a setting that is silently ignored. It also proves
// that the value is an object, which the lookups after it rely on.
void LiveOpsFixtureOnlyMembers(const json& object, const std::string& where, std::initializer_list<std::string_view> names) {
    if (!object.is_object()) LiveOpsFixtureError(where, "not a JSON object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : names) known = known || key == name;
        // The name is cut to 40 bytes so that a very long key does not swamp the message.
        if (!known) LiveOpsFixtureError(where, "unknown member \"" + key.substr(0, 40) + "\"");
    }
}

// Returns the argument itself, not a copy, so the caller's JSON must outlive the loop over the
// result.
const json& LiveOpsFixtureArray(const json& value, const std::string& where) {
    if (!value.is_array()) LiveOpsFixtureError(where, "not a JSON array");
    if (value.size() > LiveOpsFixture::MaxEntries) LiveOpsFixtureError(where, "more than " + std::to_string(LiveOpsFixture::MaxEntries) + " entries");
    return value;
}

// With required false, a missing member reads as empty text. A present one must be a string either
// way; null is refused too.
std::string LiveOpsFixtureText(const json& object, const char* name, const std::string& where, bool required = true) {
    const auto it = object.find(name);
    if (it == object.end()) {
        if (required) LiveOpsFixtureError(where, std::string("no \"") + name + "\"");
        return {};
    }
    if (!it->is_string()) LiveOpsFixtureError(where + "." + name, "not a text");
    return it->get<std::string>();
}

std::int64_t LiveOpsFixtureInteger(const json& value, const std::string& where, std::int64_t low, std::int64_t high) {
    // A value written as 3600.0 or 1e3 parses as floating point and is refused here.
    if (!value.is_number_integer()) LiveOpsFixtureError(where, "not a whole number");
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    // The parser keeps non-negative integers as unsigned 64-bit, so large ones are compared before
    // the cast to signed; 18446744073709551615 would otherwise become -1. This needs a high bound
    // that is not negative.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) LiveOpsFixtureError(where, "out of range");
    const std::int64_t v = negative ? value.get<std::int64_t>() : static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (v < low || v > high) LiveOpsFixtureError(where, "out of range [" + std::to_string(low) + ", " + std::to_string(high) + "]");
    return v;
}

double LiveOpsFixtureSeconds(const json& value, const std::string& where) {
    if (!value.is_number()) LiveOpsFixtureError(where, "not a number");
    const double seconds = value.get<double>();
    // NaN would pass both comparisons, hence the separate finite test. Both 0 and 3600 are
    // allowed.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 3600) LiveOpsFixtureError(where, "out of range [0, 3600]");
    return seconds;
}

// Only "kind" is required; the other fields keep the defaults of LiveOpsFault, so {"kind":
// "errorResponse"} alone means HTTP 500 with gRPC code 13. Fields that the chosen kind has no use
// for are still accepted and checked.
LiveOpsFault LiveOpsFixtureFault(const json& entry, const std::string& where) {
    LiveOpsFixtureOnlyMembers(entry, where, {"kind", "http", "grpc", "message", "delaySec"});
    LiveOpsFault fault;
    const std::string kind = LiveOpsFixtureText(entry, "kind", where);
    if (kind == "errorResponse") fault.FaultKind = LiveOpsFault::Kind::ErrorResponse;
    else if (kind == "transport") fault.FaultKind = LiveOpsFault::Kind::Transport;
    else if (kind == "cancel") fault.FaultKind = LiveOpsFault::Kind::Cancel;
    else if (kind == "late") fault.FaultKind = LiveOpsFault::Kind::Late;
    else if (kind == "never") fault.FaultKind = LiveOpsFault::Kind::Never;
    else LiveOpsFixtureError(where + ".kind", "not one of errorResponse, transport, cancel, late, never");
    // The range is checked before the cast, so narrowing to 32 bits loses nothing.
    if (entry.contains("http")) fault.HttpStatusCode = static_cast<std::int32_t>(LiveOpsFixtureInteger(entry["http"], where + ".http", 100, 599));
    if (entry.contains("grpc")) fault.GrpcStatusCode = static_cast<std::int32_t>(LiveOpsFixtureInteger(entry["grpc"], where + ".grpc", 0, 16));
    if (entry.contains("message")) fault.Message = LiveOpsFixtureText(entry, "message", where);
    if (entry.contains("delaySec")) fault.DelaySeconds = LiveOpsFixtureSeconds(entry["delaySec"], where + ".delaySec");
    return fault;
}

}  // namespace

LiveOpsFixture LiveOpsFixture::Parse(std::string_view text) {
    // The false argument makes bad syntax yield a discarded value instead of the library's own
    // exception, so callers see std::invalid_argument for it as for the other errors.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) LiveOpsFixtureError("fixture", "not valid JSON");
    LiveOpsFixtureOnlyMembers(document, "fixture",
                {"flags", "liveEvents", "dailyLiveEvents", "experiments", "sessionLifetimeSec", "answerDelaySec", "retrySeed", "faults"});
    LiveOpsFixture fixture;
    // On a const document, operator[] with an absent key is undefined, so each lookup by name
    // comes after a contains check.
    if (document.contains("flags")) {
        std::size_t i = 0;
        for (const json& entry : LiveOpsFixtureArray(document["flags"], "flags")) {
            // The index moves on here, once the path is built, so all errors within this entry
            // name the same position, counted from 0.
            const std::string where = "flags[" + std::to_string(i++) + "]";
            LiveOpsFixtureOnlyMembers(entry, where, {"name", "value", "labels"});
            RemoteConfigFlag flag{LiveOpsFixtureText(entry, "name", where), LiveOpsFixtureText(entry, "value", where), {}};
            if (entry.contains("labels")) {
                std::size_t l = 0;
                for (const json& label : LiveOpsFixtureArray(entry["labels"], where + ".labels")) {
                    if (!label.is_string()) LiveOpsFixtureError(where + ".labels[" + std::to_string(l) + "]", "not a text");
                    flag.Labels.push_back(label.get<std::string>());
                    ++l;
                }
            }
            fixture.Flags.push_back(std::move(flag));
        }
    }
    if (document.contains("liveEvents")) {
        std::size_t i = 0;
        for (const json& entry : LiveOpsFixtureArray(document["liveEvents"], "liveEvents")) {
            const std::string where = "liveEvents[" + std::to_string(i++) + "]";
            LiveOpsFixtureOnlyMembers(entry, where, {"value", "activeStartTimeSec", "activeEndTimeSec"});
            // The times must be quoted: a bare number is refused as "not a text".
            fixture.LiveEvents.push_back(
                {LiveOpsFixtureText(entry, "value", where), LiveOpsFixtureText(entry, "activeStartTimeSec", where), LiveOpsFixtureText(entry, "activeEndTimeSec", where)});
        }
    }
    if (document.contains("dailyLiveEvents")) {
        std::size_t i = 0;
        for (const json& entry : LiveOpsFixtureArray(document["dailyLiveEvents"], "dailyLiveEvents")) {
            // Entries are plain strings, so a payload that is itself JSON has to be escaped; its
            // content is not parsed here.
            if (!entry.is_string()) LiveOpsFixtureError("dailyLiveEvents[" + std::to_string(i) + "]", "not a text");
            fixture.DailyLiveEvents.push_back(entry.get<std::string>());
            ++i;
        }
    }
    if (document.contains("experiments")) {
        std::size_t i = 0;
        for (const json& entry : LiveOpsFixtureArray(document["experiments"], "experiments")) {
            const std::string where = "experiments[" + std::to_string(i++) + "]";
            LiveOpsFixtureOnlyMembers(entry, where, {"name", "variant"});
            SatoriExperiment experiment{LiveOpsFixtureText(entry, "name", where), std::nullopt};
            // Without "variant" the name stays nullopt, which differs from a variant given as
            // empty text.
            if (entry.contains("variant")) experiment.PhaseVariantName = LiveOpsFixtureText(entry, "variant", where);
            fixture.Experiments.push_back(std::move(experiment));
        }
    }
    // Left unset when absent, so a reader of the fixture can tell "not given" from a given value.
    // The upper bound, 366 days or 31622400 seconds, fits in 32 bits.
    if (document.contains("sessionLifetimeSec"))
        fixture.SessionLifetimeSec = static_cast<std::int32_t>(LiveOpsFixtureInteger(document["sessionLifetimeSec"], "sessionLifetimeSec", 1, 366 * 86400));
    if (document.contains("answerDelaySec")) fixture.AnswerDelaySec = LiveOpsFixtureSeconds(document["answerDelaySec"], "answerDelaySec");
    if (document.contains("retrySeed"))
        fixture.RetrySeed = static_cast<std::int32_t>(LiveOpsFixtureInteger(document["retrySeed"], "retrySeed", 0, 2147483647));
    if (document.contains("faults")) {
        const json& faults = document["faults"];
        if (!faults.is_object()) LiveOpsFixtureError("faults", "not a JSON object");
        for (const auto& [name, list] : faults.items()) {
            const auto operation = TryParseLiveOpsOperation(name);
            if (!operation) LiveOpsFixtureError("faults", "unknown operation \"" + name.substr(0, 40) + "\"");
            std::size_t i = 0;
            // Creates the operation's entry even when its list is empty. Faults are appended in
            // file order, which is the order they are consumed in.
            auto& planned = fixture.Faults[*operation];
            for (const json& entry : LiveOpsFixtureArray(list, "faults." + name))
                planned.push_back(LiveOpsFixtureFault(entry, "faults." + name + "[" + std::to_string(i++) + "]"));
        }
    }
    return fixture;
}

LiveOpsFixture LiveOpsFixture::ReadFile(const std::filesystem::path& path) {
    std::string reason;
    // The size limit goes to the reader, so an oversized file fails here, before any parsing.
    const auto text = engine::TextFile::TryRead(path, &reason, MaxFileBytes);
    if (!text) throw std::invalid_argument(path.filename().string() + ": " + reason);
    try {
        return Parse(*text);
    } catch (const std::invalid_argument& e) {
        // Gives messages such as: fixture.json: flags[0]: no "name". Only the last part of the
        // path is shown.
        throw std::invalid_argument(path.filename().string() + ": " + e.what());
    }
}

}  // namespace parlor
