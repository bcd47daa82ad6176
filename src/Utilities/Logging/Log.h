#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Utilities/Logging/ILogProvider.h"
#include "Utilities/Logging/LogArg.h"
#include "Utilities/Logging/LogLevel.h"

namespace engine {
class Object;
}

namespace parlor {

class IVerboseLoggingSettings;

// The levelled logging facade: each message goes to every added provider at or below its level,
// or to the fallback provider while none is added. The levelled operations exist only in builds
// with PARLOR_DEBUG_LOG; call them through the PARLOR_LOG_* macros below so that other builds
// drop the call and its arguments. Main thread only.
class Log {
public:
#ifdef PARLOR_DEBUG_LOG
    static void Info(std::string_view message, const engine::Object* context = nullptr, std::string_view category = {}) {
        LogFormatContext(LogLevel::Info, message, {}, context, category);
    }
    static void Warn(std::string_view message, const engine::Object* context = nullptr, std::string_view category = {}) {
        LogFormatContext(LogLevel::Warn, message, {}, context, category);
    }
    static void Error(std::string_view message, const engine::Object* context = nullptr, std::string_view category = {}) {
        LogFormatContext(LogLevel::Error, message, {}, context, category);
    }
    static void InfoFormat(std::string_view format, const LogArgs& args, const engine::Object* context = nullptr,
                           std::string_view category = {}) {
        LogFormatContext(LogLevel::Info, format, args, context, category);
    }
    static void WarnFormat(std::string_view format, const LogArgs& args, const engine::Object* context = nullptr,
                           std::string_view category = {}) {
        LogFormatContext(LogLevel::Warn, format, args, context, category);
    }
    static void ErrorFormat(std::string_view format, const LogArgs& args, const engine::Object* context = nullptr,
                            std::string_view category = {}) {
        LogFormatContext(LogLevel::Error, format, args, context, category);
    }
    // At Info when the verbose settings let it through; the caller's file and member fill in
    // themselves.
    static void Verbose(std::string_view message, const engine::Object* context = nullptr, std::string_view category = {},
                        std::string_view callerFilePath = std::source_location::current().file_name(),
                        std::string_view callerMemberName = std::source_location::current().function_name()) {
        if (PassesVerboseFilter(category, callerFilePath, callerMemberName))
            LogFormatContext(LogLevel::Info, message, {}, context, category);
    }
    static void VerboseFormat(std::string_view format, const LogArgs& args, const engine::Object* context = nullptr,
                              std::string_view category = {},
                              std::string_view callerFilePath = std::source_location::current().file_name(),
                              std::string_view callerMemberName = std::source_location::current().function_name()) {
        if (PassesVerboseFilter(category, callerFilePath, callerMemberName))
            LogFormatContext(LogLevel::Info, format, args, context, category);
    }
#endif

    // std::invalid_argument for a null provider. The same provider may be added twice.
    static void AddProvider(std::shared_ptr<ILogProvider> provider);
    // Removes the first occurrence; OnDisable runs even when it was not in the list.
    static void RemoveProvider(const std::shared_ptr<ILogProvider>& provider);
    static void RemoveAllProviders();
    static int ProviderCount();
    static const std::vector<std::shared_ptr<ILogProvider>>& Provider();

    // Used while no provider is added; a standard-output provider unless one was set.
    static std::shared_ptr<ILogProvider> FallbackProvider();
    static void SetFallbackProvider(std::shared_ptr<ILogProvider> provider);
    static std::shared_ptr<IVerboseLoggingSettings> SettingsVerbose();
    static void SetSettingsVerbose(std::shared_ptr<IVerboseLoggingSettings> settings);

    // After the raw text of a format that does not match its arguments, followed by the reason.
    static constexpr const char* BadFormatNote = " (bad log format: ";

    // `format` with "{0}"-style placeholders filled from `args`; unchanged when `args` is empty.
    // A format that does not match its arguments never throws: the raw format comes back with
    // BadFormatNote and the reason.
    static std::string Format(std::string_view format, const LogArgs& args);

    // The dispatch behind every levelled operation; present in every build so that code built
    // with and without PARLOR_DEBUG_LOG links together.
    static void LogFormatContext(LogLevel level, std::string_view format, const LogArgs& args, const engine::Object* context,
                                 std::string_view category);
    static bool PassesVerboseFilter(std::string_view category, std::string_view callerFilePath, std::string_view callerMemberName);
};

}  // namespace parlor

#ifdef PARLOR_DEBUG_LOG
#define PARLOR_LOG_INFO(...) ::parlor::Log::Info(__VA_ARGS__)
#define PARLOR_LOG_WARN(...) ::parlor::Log::Warn(__VA_ARGS__)
#define PARLOR_LOG_ERROR(...) ::parlor::Log::Error(__VA_ARGS__)
#define PARLOR_LOG_INFO_FORMAT(...) ::parlor::Log::InfoFormat(__VA_ARGS__)
#define PARLOR_LOG_WARN_FORMAT(...) ::parlor::Log::WarnFormat(__VA_ARGS__)
#define PARLOR_LOG_ERROR_FORMAT(...) ::parlor::Log::ErrorFormat(__VA_ARGS__)
#define PARLOR_LOG_VERBOSE(...) ::parlor::Log::Verbose(__VA_ARGS__)
#define PARLOR_LOG_VERBOSE_FORMAT(...) ::parlor::Log::VerboseFormat(__VA_ARGS__)
#else
#define PARLOR_LOG_INFO(...) ((void)0)
#define PARLOR_LOG_WARN(...) ((void)0)
#define PARLOR_LOG_ERROR(...) ((void)0)
#define PARLOR_LOG_INFO_FORMAT(...) ((void)0)
#define PARLOR_LOG_WARN_FORMAT(...) ((void)0)
#define PARLOR_LOG_ERROR_FORMAT(...) ((void)0)
#define PARLOR_LOG_VERBOSE(...) ((void)0)
#define PARLOR_LOG_VERBOSE_FORMAT(...) ((void)0)
#endif
