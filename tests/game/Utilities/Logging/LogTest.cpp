/*
 * Covers the logging facade, its providers, the verbose filter and the small loggers that write
 * straight to the console. A message goes to Log, which compares its level with each provider's
 * and passes on either the format with its arguments or the finished text. Recording providers
 * append what they receive to one journal, so a single comparison checks content and order
 * together. The facade is static, so the fixture resets it around each test. Console output is
 * checked through a capture object that must exist before the first write.
 */
#include "Utilities/Logging/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utilities/Logging/DefaultInitializer.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Logging/EmptyLogProvider.h"
#include "Utilities/Logging/EngineConsoleLogProvider.h"
#include "Utilities/Logging/EngineLogFormatter.h"
#include "Utilities/Logging/ILogFormatProvider.h"
#include "Utilities/Logging/ILogProviderStatusReceiver.h"
#include "Utilities/Logging/ILogTranscodedProvider.h"
#include "Utilities/Logging/LocalLogger.h"
#include "Utilities/Logging/StandardOutputLogProvider.h"
#include "Utilities/Logging/VerboseLoggingSettings.h"
#include "engine/core/Console.h"

namespace parlor {
namespace {

using Journal = std::vector<std::string>;

// Receives the unformatted format string and arguments.
class FormatProvider : public ILogProvider, public ILogFormatProvider, public ILogProviderStatusReceiver {
public:
    // The journal is held by reference and may be shared by several providers, which makes the
    // order of delivery between them visible. It has to outlive the provider.
    FormatProvider(std::string name, parlor::LogLevel level, Journal& journal) : _name(std::move(name)), _level(level), _journal(journal) {}
    // The member function hides the type of the same name inside the class, so the return type
    // needs its namespace.
    parlor::LogLevel LogLevel() const override { return _level; }
    void InfoFormat(const engine::Object*, std::string_view f, const LogArgs& a, std::string_view c) override { Note("info", f, a, c); }
    void WarnFormat(const engine::Object*, std::string_view f, const LogArgs& a, std::string_view c) override { Note("warn", f, a, c); }
    void ErrorFormat(const engine::Object*, std::string_view f, const LogArgs& a, std::string_view c) override { Note("error", f, a, c); }
    // Adding a provider leaves this line in the journal, which is why many tests clear the journal
    // after AddProvider.
    void OnEnable() override { _journal.push_back(_name + " enabled"); }
    void OnDisable() override { _journal.push_back(_name + " disabled"); }

private:
    // Joins name, level, raw format, argument count and category, as in "p info i args=0 []", so a
    // lost or already formatted part shows up in the comparison.
    void Note(const char* level, std::string_view format, const LogArgs& args, std::string_view category) {
        _journal.push_back(_name + " " + level + " " + std::string(format) + " args=" + std::to_string(args.size()) + " [" +
                           std::string(category) + "]");
    }
    std::string _name;
    parlor::LogLevel _level;
    Journal& _journal;
};

// Receives the message already formatted.
class TranscodedProvider : public ILogProvider, public ILogTranscodedProvider {
public:
    TranscodedProvider(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    // Accepts the lowest level, so whatever is missing from the journal was held back elsewhere.
    parlor::LogLevel LogLevel() const override { return parlor::LogLevel::Info; }
    // Notes the finished text but not the category. This class has no enable or disable callbacks,
    // so adding it leaves the journal untouched.
    void Info(const engine::Object*, std::string_view m, std::string_view) override { _journal.push_back(_name + " info " + std::string(m)); }
    void Warn(const engine::Object*, std::string_view m, std::string_view) override { _journal.push_back(_name + " warn " + std::string(m)); }
    void Error(const engine::Object*, std::string_view m, std::string_view) override { _journal.push_back(_name + " error " + std::string(m)); }

private:
    std::string _name;
    Journal& _journal;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFacade(); }
    // The fixture's members still exist during TearDown, so the disable callbacks can write to the
    // journal before it is destroyed. Left registered, a provider would keep a reference to a dead
    // journal.
    void TearDown() override { ResetFacade(); }
    static void ResetFacade() {
        Log::RemoveAllProviders();
        // Null brings back the default fallback instead of turning it off.
        Log::SetFallbackProvider(nullptr);
        // Without settings the verbose filter lets everything through.
        Log::SetSettingsVerbose(nullptr);
    }
    std::shared_ptr<FormatProvider> Provider(const std::string& name, LogLevel level) {
        return std::make_shared<FormatProvider>(name, level, journal);
    }

    Journal journal;
};

TEST(LogLevel, Values) {
    EXPECT_EQ(static_cast<int>(LogLevel::Info), 100);
    EXPECT_EQ(static_cast<int>(LogLevel::Warn), 200);
    // The gaps of 100 matter because levels are compared as numbers. Disabled is the largest
    // signed 32-bit value, so none of the other levels can reach it.
    EXPECT_EQ(static_cast<int>(LogLevel::Error), 300);
    EXPECT_EQ(static_cast<int>(LogLevel::Disabled), 2147483647);
}

TEST_F(LogTest, AProviderReceivesMessagesAtOrAboveItsLevel) {
    struct Case {
        LogLevel provider;
        bool info, warn, error;
    };
    const Case cases[] = {
        {LogLevel::Info, true, true, true},
        {LogLevel::Warn, false, true, true},
        {LogLevel::Error, false, false, true},
        {LogLevel::Disabled, false, false, false},
    };
    for (const Case& c : cases) {
        // Removing the previous case's provider writes a disabled line, so the journal has to be
        // cleared after this reset and not before it.
        ResetFacade();
        journal.clear();
        Log::AddProvider(Provider("p", c.provider));
        // Drops the enabled line, leaving just the messages for the comparison.
        journal.clear();
        Log::LogFormatContext(LogLevel::Info, "i", {}, nullptr, "");
        Log::LogFormatContext(LogLevel::Warn, "w", {}, nullptr, "");
        Log::LogFormatContext(LogLevel::Error, "e", {}, nullptr, "");
        Journal expected;
        if (c.info) expected.push_back("p info i args=0 []");
        if (c.warn) expected.push_back("p warn w args=0 []");
        if (c.error) expected.push_back("p error e args=0 []");
        EXPECT_EQ(journal, expected) << static_cast<int>(c.provider);
    }
}

TEST_F(LogTest, OtherLevelsReachNobody) {
    Log::AddProvider(Provider("p", LogLevel::Info));
    journal.clear();
    // 250 is above the provider's threshold of 100, so the level comparison alone would let it
    // pass. It is dropped because it is not one of the three message levels, and the same goes for
    // Disabled on the next line.
    Log::LogFormatContext(static_cast<LogLevel>(250), "odd", {}, nullptr, "");
    Log::LogFormatContext(LogLevel::Disabled, "off", {}, nullptr, "");
    EXPECT_TRUE(journal.empty());
}

TEST_F(LogTest, WithoutProvidersTheFallbackAloneReceives) {
    auto fallback = Provider("fallback", LogLevel::Info);
    Log::SetFallbackProvider(fallback);
    Log::LogFormatContext(LogLevel::Error, "boom", {}, nullptr, "Cat");
    // There is no enabled line here, so setting a fallback does not call its enable callback.
    EXPECT_EQ(journal, (Journal{"fallback error boom args=0 [Cat]"}));

    journal.clear();
    Log::AddProvider(Provider("warn", LogLevel::Warn));
    journal.clear();
    // The registered provider refuses this level, and the message does not move on to the fallback
    // although that would accept it.
    Log::LogFormatContext(LogLevel::Info, "quiet", {}, nullptr, "");
    Log::LogFormatContext(LogLevel::Warn, "loud", {}, nullptr, "");
    EXPECT_EQ(journal, (Journal{"warn warn loud args=0 []"}));

    // An empty provider keeps the fallback out and receives nothing itself.
    ResetFacade();
    journal.clear();
    // The reset above took the fallback away, so it is set again to show that the empty provider
    // is what keeps it silent.
    Log::SetFallbackProvider(fallback);
    Log::AddProvider(std::make_shared<EmptyLogProvider>());
    Log::LogFormatContext(LogLevel::Error, "lost", {}, nullptr, "");
    EXPECT_TRUE(journal.empty());
}

TEST_F(LogTest, TheDefaultFallbackIsStandardOutputUntilTheInitializerRuns) {
    // Relies on the null fallback set by the fixture.
    EXPECT_NE(dynamic_cast<StandardOutputLogProvider*>(Log::FallbackProvider().get()), nullptr);
    // Asking twice gives the same instance, so the default is not built anew for each request.
    EXPECT_EQ(Log::FallbackProvider(), Log::FallbackProvider());

    // The flag is static and may still be set from an earlier run in this process, in which case
    // the next call would do nothing.
    DefaultInitializer::isInitialized = false;
    DefaultInitializer::OnRuntimeMethodLoad();
    auto* console = dynamic_cast<EngineConsoleLogProvider*>(Log::FallbackProvider().get());
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->LogLevel(), LogLevel::Info);

    auto mine = Provider("mine", LogLevel::Info);
    // A fallback chosen after the first run must survive a second one, which would otherwise put
    // the console provider back.
    Log::SetFallbackProvider(mine);
    DefaultInitializer::OnRuntimeMethodLoad();  // runs once only
    EXPECT_EQ(Log::FallbackProvider(), mine);
}

TEST_F(LogTest, TranscodedProvidersGetTheFormattedTextAndFormatProvidersTheParts) {
    Log::AddProvider(std::make_shared<TranscodedProvider>("t1", journal));
    // Placed between two providers of the other kind, so the expected journal proves that delivery
    // follows the order of adding and is not grouped by kind.
    Log::AddProvider(Provider("f", LogLevel::Info));
    Log::AddProvider(std::make_shared<TranscodedProvider>("t2", journal));
    journal.clear();
    Log::LogFormatContext(LogLevel::Warn, "{0} of {1}", {3, "five"}, nullptr, "Lives");
    EXPECT_EQ(journal, (Journal{"t1 warn 3 of five", "f warn {0} of {1} args=2 [Lives]", "t2 warn 3 of five"}));

    journal.clear();
    // With no arguments the text is passed on as it stands. If it were formatted, {literal} would
    // count as a bad placeholder.
    Log::LogFormatContext(LogLevel::Info, "{literal}", {}, nullptr, "");
    EXPECT_EQ(journal, (Journal{"t1 info {literal}", "f info {literal} args=0 []", "t2 info {literal}"}));
}

TEST_F(LogTest, AMismatchedFormatLogsItsRawTextAndSaysSoInsteadOfThrowing) {
    // One argument may be used twice with different specifications: 1.5 prints as 1.50 with two
    // decimals and as 1.5 without any.
    EXPECT_EQ(Log::Format("{0:.2f}|{1}|{2}|{0}", {1.5, true, -4}), "1.50|true|-4|1.5");
    struct Case {
        const char* format;
        LogArgs args;
    };
    // The three ways to fail are an index without an argument, a number specification applied to
    // text, and a brace that is not closed.
    const Case cases[] = {{"{0} {1}", {1}}, {"{0:d}", {"text"}}, {"{0", {2}}};
    Log::AddProvider(std::make_shared<TranscodedProvider>("t", journal));
    for (const Case& c : cases) {
        journal.clear();
        EXPECT_NO_THROW(Log::LogFormatContext(LogLevel::Info, c.format, c.args, nullptr, "")) << c.format;
        ASSERT_EQ(journal.size(), 1u) << c.format;
        // Tests only that the entry starts with the raw format and the note, so any detail after
        // the note is free to vary.
        EXPECT_EQ(journal[0].rfind(std::string("t info ") + c.format + Log::BadFormatNote, 0), 0u) << journal[0];
    }
}

TEST_F(LogTest, AThrowingProviderNeitherReachesTheCallerNorSilencesTheOthers) {
    class ThrowingProvider : public ILogProvider, public ILogTranscodedProvider {
    public:
        parlor::LogLevel LogLevel() const override { return LogLevel::Info; }
        void Info(const engine::Object*, std::string_view, std::string_view) override { throw std::runtime_error("disk full"); }
        void Warn(const engine::Object*, std::string_view, std::string_view) override {}
        void Error(const engine::Object*, std::string_view, std::string_view) override {}
    };
    engine::ConsoleCapture console;
    // The failing provider is added first, so the second one can receive the message only if
    // delivery continues after the exception.
    Log::AddProvider(std::make_shared<ThrowingProvider>());
    Log::AddProvider(std::make_shared<TranscodedProvider>("t", journal));
    journal.clear();
    EXPECT_NO_THROW(Log::LogFormatContext(LogLevel::Info, "hello", {}, nullptr, ""));
    EXPECT_EQ(journal, (Journal{"t info hello"}));
    // The failure is reported on the engine console and not through Log, so it does not add to the
    // journal.
    EXPECT_TRUE(console.Contains("[Log] a log provider failed: disk full"));
}

TEST_F(LogTest, AddAndRemoveProviders) {
    auto a = Provider("a", LogLevel::Info);
    auto b = Provider("b", LogLevel::Info);
    Log::AddProvider(a);
    Log::AddProvider(b);
    Log::AddProvider(a);  // twice is allowed
    EXPECT_EQ(Log::ProviderCount(), 3);
    // Takes out the first of the two entries for a, turning a b a into b a, which is why b is then
    // at the front.
    Log::RemoveProvider(a);
    EXPECT_EQ(Log::ProviderCount(), 2);
    EXPECT_EQ(Log::Provider().front(), b);
    // A provider that was never added leaves the count alone but still gets its disable callback,
    // as the journal below shows.
    Log::RemoveProvider(Provider("never", LogLevel::Info));
    Log::RemoveAllProviders();
    EXPECT_EQ(Log::ProviderCount(), 0);
    // The last two lines follow the list order at the time of clearing, b and then a.
    EXPECT_EQ(journal, (Journal{"a enabled", "b enabled", "a enabled", "a disabled", "never disabled", "b disabled", "a disabled"}));

    try {
        // Uses try and catch because the message is checked as well as the type; the line after it
        // runs only if nothing was thrown.
        Log::AddProvider(nullptr);
        ADD_FAILURE() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Added providers should not be null.");
    }
    try {
        Log::RemoveProvider(nullptr);
        ADD_FAILURE() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot remove null provider.");
    }
}

TEST_F(LogTest, VerboseFilter) {
    struct Case {
        const char* name;
        bool allowAll;
        std::vector<std::string> files, categories, members;
        bool passes;
    };
    // One match in any of the three lists is enough. Settings with empty lists block everything,
    // and the last row shows that upper and lower case must agree.
    const Case cases[] = {
        {"nothing listed", false, {}, {}, {}, false},
        {"allow all", true, {}, {}, {}, true},
        {"file listed", false, {"src/Timer.cpp"}, {}, {}, true},
        {"category listed", false, {}, {"Timers"}, {}, true},
        {"member listed", false, {}, {}, {"Tick"}, true},
        {"near misses", false, {"src/timer.cpp"}, {"timers"}, {"tick"}, false},
    };
    for (const Case& c : cases) {
        auto settings = std::make_shared<VerboseLoggingSettings>();
        settings->allowAll = c.allowAll;
        settings->verboseFilePaths = c.files;
        settings->verboseCategories = c.categories;
        settings->verboseMembers = c.members;
        Log::SetSettingsVerbose(settings);
        // The member is given as a full signature, yet the bare name Tick in the settings matches
        // it.
        EXPECT_EQ(Log::PassesVerboseFilter("Timers", "src/Timer.cpp", "void parlor::TimerService::Tick(float)"), c.passes) << c.name;
    }
    // No settings at all means no filtering, the opposite of a settings object with nothing
    // listed.
    Log::SetSettingsVerbose(nullptr);
    EXPECT_TRUE(Log::PassesVerboseFilter("", "", ""));
}

#ifdef PARLOR_DEBUG_LOG
// Expects verbose messages to arrive as info, and shows that the caller's file and member are
// picked up at the place of the call.
TEST_F(LogTest, LevelledOperationsAndVerboseCallerDetails) {
    Log::AddProvider(std::make_shared<TranscodedProvider>("t", journal));
    Log::Info("hello");
    Log::ErrorFormat("{0}!", {"bad"});
    PARLOR_LOG_WARN("careful", nullptr, "Cat");

    auto settings = std::make_shared<VerboseLoggingSettings>();
    settings->verboseMembers = {"TestBody"};  // the member this test runs in
    Log::SetSettingsVerbose(settings);
    Log::Verbose("seen");
    // The facade shares this settings object, so changes to it count at once without setting it
    // again. Emptying the member list leaves the file path below as the sole reason to pass.
    settings->verboseMembers = {};
    settings->verboseFilePaths = {__FILE__};
    PARLOR_LOG_VERBOSE_FORMAT("seen {0}", {2});
    settings->verboseFilePaths = {};
    Log::Verbose("unseen");
    EXPECT_EQ(journal, (Journal{"t info hello", "t error bad!", "t warn careful", "t info seen", "t info seen 2"}));
}
#endif

TEST_F(LogTest, EngineConsoleProviderTagsErrorsWithTheirCategoryOnly) {
    engine::ConsoleCapture capture;
    EngineConsoleLogProvider provider(LogLevel::Warn);
    EXPECT_EQ(provider.LogLevel(), LogLevel::Warn);
    // The provider was built for Warn but still writes this line: it merely reports its level, and
    // the comparison is left to Log.
    provider.InfoFormat(nullptr, "info {0}", {1}, "Cat");
    provider.WarnFormat(nullptr, "warn", {}, "Cat");
    provider.ErrorFormat(nullptr, "error {0}", {"x"}, "Cat");
    // An empty category adds no brackets, so the text stays bare.
    provider.ErrorFormat(nullptr, "bare", {}, "");
    // Stops the test when lines are missing, before they are read by index.
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].type, engine::LogType::Log);
    EXPECT_EQ(capture.Lines()[0].text, "info 1");
    EXPECT_EQ(capture.Lines()[1].type, engine::LogType::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "warn");
    EXPECT_EQ(capture.Lines()[2].type, engine::LogType::Error);
    EXPECT_EQ(capture.Lines()[2].text, "[Cat] error x");
    EXPECT_EQ(capture.Lines()[3].text, "bare");
}

TEST_F(LogTest, StandardOutputProviderWritesOneLine) {
    StandardOutputLogProvider provider;
    EXPECT_EQ(provider.LogLevel(), LogLevel::Info);
    // Capturing has to begin before the writes, and reading the result ends it.
    testing::internal::CaptureStdout();
    // The category does not appear in the output, even for an error.
    provider.ErrorFormat(nullptr, "{0} and {1}", {"a", 2}, "ignored");
    provider.InfoFormat(nullptr, "{plain}", {}, "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a and 2\n{plain}\n");
}

TEST(LocalLogger, WritesOnlyErrorsWithItsPrefix) {
    engine::ConsoleCapture capture;
    // The prefix is joined to the message as it is, so the space after the bracket belongs to the
    // prefix.
    LocalLogger logger("[RemoteConfigService] ");
    logger.Log("dropped");
    logger.LogWarning("dropped");
    logger.LogError("Fetch failed");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(capture.Lines()[0].text, "[RemoteConfigService] Fetch failed");
}

TEST(ELog, WritesStraightToTheConsole) {
    engine::ConsoleCapture capture;
    // The text is not treated as a format, so the braces come out unchanged.
    ELog::LogError("[GlobalContext] {not a format}");
    // The console text is the exception's type name without its namespace, followed by its
    // message.
    ELog::LogException(std::out_of_range("index 7"));
    // Writes a line only when PARLOR_DEV_BUILD_LOGS is defined, so the exact count is checked
    // separately for both builds below.
    PARLOR_ELOG("dev line");
    ASSERT_GE(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(capture.Lines()[0].text, "[GlobalContext] {not a format}");
    EXPECT_EQ(capture.Lines()[1].type, engine::LogType::Exception);
    EXPECT_EQ(capture.Lines()[1].text, "out_of_range: index 7");
#ifdef PARLOR_DEV_BUILD_LOGS
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[2].text, "dev line");
#else
    EXPECT_EQ(capture.Lines().size(), 2u);
#endif
}

TEST(EngineLogFormatter, NestedExceptionsGiveHeadersOuterFirstAndClosingLinesInnerFirst) {
    std::string text;
    try {
        try {
            throw std::invalid_argument("inner problem");
        } catch (...) {
            // Called inside a catch block, this attaches the exception being handled to the new
            // one, which gives the formatter a chain of two.
            std::throw_with_nested(std::runtime_error("outer problem"));
        }
    } catch (const std::exception& e) {
        text = EngineLogFormatter::FormatNestedException(e);
    }
    // Starts with its own line break, so an empty line separates it from the header above. Two
    // nested exceptions therefore end in two complete closing blocks.
    const std::string closing = "\n<color=red>-----------</color>\n";
    EXPECT_EQ(text, "<color=red>Exception:runtime_error</color><b>outer problem</b>\n"
                    "<color=red>Exception:invalid_argument</color><b>inner problem</b>\n" +
                        closing + closing);

    std::string builder = "before|";
    // The returned text begins with what the builder already held, so the report is appended and
    // does not replace it.
    EXPECT_EQ(EngineLogFormatter::FormatNestedException(std::logic_error("x"), &builder),
              "before|<color=red>Exception:logic_error</color><b>x</b>\n" + closing);
}

}  // namespace
}  // namespace parlor
