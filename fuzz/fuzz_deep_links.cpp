// Feeds arbitrary text as a deferred deep link and as an install referrer, and through the UTF-8
// mending and cutting the acquisition reports apply. Nothing may crash; from well-formed text
// every key and value must come out well-formed, and what is mended or cut must be well-formed,
// within its bound and writable as JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/RecordChecks.h"
#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Utilities/Utf8Text.h"
#include "engine/core/Console.h"

namespace {

void CheckQuery(const parlor::GlimmerandContextService::Query& query, bool inputValid) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [key, value] : query) {
        if (inputValid && (!parlor::Utf8Text::IsValid(key) || !parlor::Utf8Text::IsValid(value))) std::abort();
        fields[parlor::Utf8Text::Mended(key)] = parlor::Utf8Text::Mended(value);
    }
    (void)fields.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Console::SetStderrEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool valid = parlor::Utf8Text::IsValid(text);
    CheckQuery(parlor::GlimmerandContextService::ParseDeepLinkUrl(text), valid);
    CheckQuery(parlor::GlimmerandContextService::ParseQueryString(text), valid);
    if (valid && !parlor::Utf8Text::IsValid(parlor::GlimmerandContextService::PercentDecode(text))) std::abort();

    const std::string mended = parlor::Utf8Text::Mended(text);
    if (!parlor::Utf8Text::IsValid(mended)) std::abort();
    const std::size_t bound = size % 300;
    const std::string bytes = parlor::Utf8Text::CutToBytes(text, bound);
    const std::string units = parlor::Utf8Text::CutToUtf16Units(text, bound);
    if (bytes.size() > bound || !parlor::Utf8Text::IsValid(bytes)) std::abort();
    if (parlor::schemas::Utf16Length(units) > bound || !parlor::Utf8Text::IsValid(units)) std::abort();
    (void)nlohmann::json(mended).dump();
    return 0;
}
