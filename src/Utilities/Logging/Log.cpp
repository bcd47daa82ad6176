/*
 * Routes log messages to the registered providers, or to a single fallback when none is
 * registered. The providers, the fallback and the verbose settings live in one shared state that
 * the static methods read and change. LogFormatContext filters by level for each provider and then
 * hands over either finished text or the raw format with its arguments, depending on the interface
 * the provider implements. PassesVerboseFilter is a separate question about the verbose settings;
 * the dispatch does not ask it.
 */
#include "Utilities/Logging/Log.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Utilities/Logging/ELog.h"
#include "Utilities/Logging/ILogFormatProvider.h"
#include "Utilities/Logging/ILogProviderStatusReceiver.h"
#include "Utilities/Logging/ILogTranscodedProvider.h"
#include "Utilities/Logging/IVerboseLoggingSettings.h"
#include "Utilities/Logging/StandardOutputLogProvider.h"

namespace parlor {
namespace {

struct LogState {
    std::vector<std::shared_ptr<ILogProvider>> providers;
    std::shared_ptr<ILogProvider> fallback;
    std::shared_ptr<IVerboseLoggingSettings> verbose;
};

LogState& State() {
    // Built on first use, so logging also works while other static objects are still being
    // constructed.
    static LogState state;
    return state;
}

void NotifyEnabled(const std::shared_ptr<ILogProvider>& provider, bool enabled) {
    // Status notices are optional: a provider that does not implement the receiver interface is
    // passed over.
    if (auto* receiver = dynamic_cast<ILogProviderStatusReceiver*>(provider.get())) {
        if (enabled)
            receiver->OnEnable();
        else
            receiver->OnDisable();
    }
}

// "void parlor::Foo::Bar(int)" -> "Bar": the compiler's function text reduced to the member name
// that settings list. A plain name passes unchanged. clang names an anonymous namespace
// "(anonymous namespace)", g++ "{anonymous}": the parameter list is the first other parenthesis.
std::string_view BareMemberName(std::string_view function) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
    size_t open = function.find('(');
    // Skips each "(anonymous namespace)", so in "void parlor::(anonymous
    // namespace)::Foo::Bar(int)" the cut falls at "(int)" and not inside the scope.
    while (open != std::string_view::npos && function.substr(open).starts_with(anonymous))
        open = function.find('(', open + anonymous.size());
    function = function.substr(0, open);
    size_t colon = function.rfind("::");
    if (colon != std::string_view::npos) function = function.substr(colon + 2);
    // Needed for a function with no scope: "int main" still has its return type after the "::"
    // step.
    size_t space = function.rfind(' ');
    if (space != std::string_view::npos) function = function.substr(space + 1);
    return function;
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Log::AddProvider(std::shared_ptr<ILogProvider> provider) {
    if (!provider) throw std::invalid_argument("Added providers should not be null.");
    // Listed before it is told, so a provider that looks at the list in OnEnable finds itself
    // there.
    State().providers.push_back(provider);
    NotifyEnabled(provider, true);
}

void Log::RemoveProvider(const std::shared_ptr<ILogProvider>& provider) {
    if (!provider) throw std::invalid_argument("Cannot remove null provider.");
    auto& providers = State().providers;
    // Erases one entry only: a provider added twice is still registered once afterwards.
    if (auto it = std::find(providers.begin(), providers.end(), provider); it != providers.end()) providers.erase(it);
    NotifyEnabled(provider, false);
}

void Log::RemoveAllProviders() {
    // The list is emptied before anyone is told, so an OnDisable that adds or removes providers
    // does not disturb the loop below.
    auto removed = std::move(State().providers);
    State().providers.clear();
    for (auto& provider : removed) NotifyEnabled(provider, false);
}

int Log::ProviderCount() { return static_cast<int>(State().providers.size()); }

// This is the live list, not a copy; adding or removing a provider can invalidate iterators into
// it.
const std::vector<std::shared_ptr<ILogProvider>>& Log::Provider() { return State().providers; }

std::shared_ptr<ILogProvider> Log::FallbackProvider() {
    auto& fallback = State().fallback;
    // Created when first needed. Setting a null fallback therefore brings standard output back at
    // the next request.
    if (!fallback) fallback = std::make_shared<StandardOutputLogProvider>();
    return fallback;
}

void Log::SetFallbackProvider(std::shared_ptr<ILogProvider> provider) { State().fallback = std::move(provider); }

std::shared_ptr<IVerboseLoggingSettings> Log::SettingsVerbose() { return State().verbose; }

void Log::SetSettingsVerbose(std::shared_ptr<IVerboseLoggingSettings> settings) { State().verbose = std::move(settings); }

std::string Log::Format(std::string_view format, const LogArgs& args) {
    // Without arguments the text is not parsed at all, so a message containing braces, such as
    // JSON, comes out unchanged.
    if (args.empty()) return std::string(format);
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        // Each argument is a variant; the visit stores the value it holds under its own type, so
        // format specifiers apply to it.
        for (const LogArg& arg : args) std::visit([&](const auto& value) { store.push_back(value); }, arg.Get());
        return fmt::vformat(fmt::string_view(format.data(), format.size()), store);
    } catch (const std::exception& e) {
        // A wrong log line must not take its caller down: keep the raw text and say what went wrong.
        return std::string(format) + BadFormatNote + e.what() + ")";
    }
}

void Log::LogFormatContext(LogLevel level, std::string_view format, const LogArgs& args, const engine::Object* context,
                           std::string_view category) {
    // Only these three can be the level of a message; any other value is dropped before a provider
    // is asked.
    if (level != LogLevel::Info && level != LogLevel::Warn && level != LogLevel::Error) return;
    // A copy: a provider may add or remove providers while it logs.
    std::vector<std::shared_ptr<ILogProvider>> targets = State().providers;
    // The fallback serves only an empty list. A registered provider that rejects the message by
    // its threshold still keeps the fallback out.
    if (targets.empty()) targets.push_back(FallbackProvider());

    std::optional<std::string> formatted;  // once per dispatch, shared by the transcoded providers
    for (auto& provider : targets) {
        // The threshold is inclusive: a message at exactly the provider's level passes.
        if (static_cast<std::int32_t>(level) < static_cast<std::int32_t>(provider->LogLevel())) continue;
        try {
            // Tested first, so a provider with both interfaces gets the finished text only; one
            // with neither gets nothing.
            if (auto* transcoded = dynamic_cast<ILogTranscodedProvider*>(provider.get())) {
                // Formatting waits until a provider needs it, so a message that all of them reject
                // costs no formatting here.
                if (!formatted) formatted = Format(format, args);
                if (level == LogLevel::Info) transcoded->Info(context, *formatted, category);
                else if (level == LogLevel::Warn) transcoded->Warn(context, *formatted, category);
                else transcoded->Error(context, *formatted, category);
            } else if (auto* formatter = dynamic_cast<ILogFormatProvider*>(provider.get())) {
                if (level == LogLevel::Info) formatter->InfoFormat(context, format, args, category);
                else if (level == LogLevel::Warn) formatter->WarnFormat(context, format, args, category);
                else formatter->ErrorFormat(context, format, args, category);
            }
        } catch (const std::exception& e) {
            // One failing provider neither reaches the caller nor keeps the others from the message.
            ELog::LogError(std::string("[Log] a log provider failed: ") + e.what() + "; the message was: " + std::string(format));
        }
    }
}

bool Log::PassesVerboseFilter(std::string_view category, std::string_view callerFilePath, std::string_view callerMemberName) {
    auto settings = State().verbose;
    // With no settings installed every verbose message passes; the lists matter only once settings
    // exist and AllowAll is false.
    if (!settings || settings->AllowAll()) return true;
    // One match in any list is enough. The path is compared as given, while the member is first
    // cut down to its bare name.
    return Contains(settings->VerboseFilePaths(), callerFilePath) || Contains(settings->VerboseCategories(), category) ||
           Contains(settings->VerboseMembers(), BareMemberName(callerMemberName));
}

}  // namespace parlor
