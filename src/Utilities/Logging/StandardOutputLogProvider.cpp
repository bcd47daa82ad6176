/*
 * Prints every message as one line on standard output, the three levels through the same helper
 * and with no level marker. Log::Format fills the placeholders, so a format that does not match
 * its arguments is still printed, with the reason, rather than thrown.
 */
#include "Utilities/Logging/StandardOutputLogProvider.h"

#include <cstdio>
#include <string>

#include "Utilities/Logging/Log.h"

namespace parlor {
namespace {

void WriteLine(std::string_view format, const LogArgs& args) {
    std::string line = Log::Format(format, args);
    line += '\n';
    // Written by length, so a '%' in the message is plain text.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void StandardOutputLogProvider::InfoFormat(const engine::Object*, std::string_view format, const LogArgs& args, std::string_view) {
    WriteLine(format, args);
}

void StandardOutputLogProvider::WarnFormat(const engine::Object*, std::string_view format, const LogArgs& args, std::string_view) {
    WriteLine(format, args);
}

void StandardOutputLogProvider::ErrorFormat(const engine::Object*, std::string_view format, const LogArgs& args, std::string_view) {
    WriteLine(format, args);
}

}  // namespace parlor
