/*
 * Turns JSON text or a file into an AttributionFixture, checking the type of each value it reads.
 * FromJson starts from the struct's defaults and overwrites what the text gives, and ReadFile adds
 * the file access and puts the file name before each error. Bad input leaves both as
 * std::invalid_argument, so a caller needs one handler.
 */
#include "Services/AdjustService/AttributionFixture.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"


namespace parlor {

namespace {

std::optional<std::string> FixtureOptionalText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // A missing key and an explicit null both give none, while an empty string is kept as a value.
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(std::string("AttributionFixture: \"") + key + "\" is no text");
    return it->get<std::string>();
}

}  // namespace

AttributionFixture AttributionFixture::FromJson(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's parse error is rethrown as the one exception type that ReadFile catches.
        throw std::invalid_argument(std::string("AttributionFixture: ") + e.what());
    }
    if (!json.is_object()) throw std::invalid_argument("AttributionFixture: not a JSON object");
    AttributionFixture fixture;
    fixture.DeferredDeepLink = FixtureOptionalText(json, "deferred_deep_link");
    fixture.GoogleAdId = FixtureOptionalText(json, "google_ad_id");
    // Three cases differ here: a left-out key keeps the default empty attribution, which is still
    // reported; null removes it, so nothing is reported; an object replaces it.
    if (auto it = json.find("attribution"); it != json.end()) {
        if (it->is_null()) {
            fixture.Attribution.reset();
        } else if (!it->is_object()) {
            throw std::invalid_argument("AttributionFixture: \"attribution\" is no object");
        } else {
            AttributionData data;
            data.TrackerToken = FixtureOptionalText(*it, "tracker_token");
            data.TrackerName = FixtureOptionalText(*it, "tracker_name");
            data.Network = FixtureOptionalText(*it, "network");
            data.Campaign = FixtureOptionalText(*it, "campaign");
            data.Adgroup = FixtureOptionalText(*it, "adgroup");
            data.Creative = FixtureOptionalText(*it, "creative");
            data.ClickLabel = FixtureOptionalText(*it, "click_label");
            data.FbInstallReferrer = FixtureOptionalText(*it, "fb_install_referrer");
            fixture.Attribution = std::move(data);
        }
    }
    if (auto it = json.find("delay_frames"); it != json.end()) {
        // The type is tested first because reading text as a number would throw the library's own
        // exception. The range is tested in 64 bits before the cast to int, so 5000000000 is
        // refused instead of being cut down; 2.0 is refused too, as it is not an integer.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > MaxDelayFrames)
            throw std::invalid_argument("AttributionFixture: \"delay_frames\" is no whole number from 0 to " +
                                        std::to_string(MaxDelayFrames));
        fixture.DelayFrames = static_cast<int>(it->get<std::int64_t>());
    }
    if (auto it = json.find("from_worker_thread"); it != json.end()) {
        if (!it->is_boolean()) throw std::invalid_argument("AttributionFixture: \"from_worker_thread\" is no boolean");
        fixture.FromWorkerThread = it->get<bool>();
    }
    return fixture;
}

AttributionFixture AttributionFixture::ReadFile(const std::filesystem::path& path) {
    std::string reason;
    const auto text = engine::TextFile::TryRead(path, &reason, MaxFileBytes);
    // A failed read gives no text and leaves its cause in reason.
    if (!text) throw std::invalid_argument(path.filename().string() + ": " + reason);
    try {
        return FromJson(*text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(path.filename().string() + ": " + e.what());
    }
}

}  // namespace parlor
