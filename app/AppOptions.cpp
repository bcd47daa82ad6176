/*
 * Turns the program's command-line words into an AppOptions value and supplies the help text.
 * ParseArguments walks the words once from left to right, fills the options inside the result it
 * returns, and stops at the first word it can't accept. The options read before that word stay
 * filled in, so a caller has to look at the error before using them. ParseLong and ParseSize do
 * the strict number checks. Nothing is acted on here: even the help flag is just recorded.
 */
#include "AppOptions.h"

#include "ArrowsFieldDemo.h"

#include <charconv>

namespace parlor::app {

namespace {

// Accepts text only if all of it is one decimal number: from_chars must succeed and must also stop
// at the very end. "-5" passes; an empty text, "+5", " 5" and "12x" are refused, as is a number
// too large for long. After a refusal `out` may still have changed ("12x" leaves 12 in it), so use
// it only on true.
bool ParseLong(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first small x and reads both sides as numbers: "540x960" gives 540 and 960, while
// "540x960x2" fails because "960x2" is not a number. `w` and `h` are written last, so a refused
// size leaves the caller's values as they were.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long a = 0, b = 0;
    if (!ParseLong(text.substr(0, x), a) || !ParseLong(text.substr(x + 1), b)) return false;
    // Both limits are inclusive. Checking while the values are still long means the casts to int
    // below can't lose anything.
    if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// The parser doesn't read this text, so a new option or a changed default has to be entered here
// by hand as well; 540x960, for one, repeats the width and height set in AppOptions.
std::string UsageText(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "\n"
           "Puzzle Parlor: nine sorting and matching puzzle games.\n"
           "\n"
           "Options:\n"
           "  -h, --help            show this help and exit\n"
           "      --headless        run without a window (software rendering, no display needed)\n"
           "      --frames N        stop after N frames (headless runs default to 300)\n"
           "      --screenshot FILE write the last frame as a PNG (headless)\n"
           "      --script FILE     run a play script, one step a line\n"
           "      --data-dir DIR    keep the save and settings in DIR\n"
           "      --liveops-fixture FILE\n"
           "                        answer live-ops requests from FILE (JSON: flags, live events,\n"
           "                        experiments, faults per request)\n"
           "      --attribution-fixture FILE\n"
           "                        answer the attribution SDK from FILE (JSON: deferred deep link,\n"
           "                        attribution, frames, worker thread); without it an organic install\n"
           "      --ad-no-fill      the in-process ad SDK has no rewarded ad to fill any load\n"
           "      --assets DIR      read the game's assets from DIR\n"
           "      --size WxH        window size in pixels (default 540x960)\n"
           "      --device NAME     device profile: screen size, density and safe area\n"
           "      --renderer R      what the window draws with: gpu (SDL's GL renderer), software (SDL's 2D\n"
           "                        software renderer, redrawing only what changed) or auto (the default:\n"
           "                        software on a Linux machine without a GPU render node, else gpu)\n"
           "      --demo            show the engine's demo screen instead of the game\n"
           "      --demo-effects    show the engine's animation and effect demo instead of the game\n"
           "      --demo-widgets    boot the game, then show the meta-game widgets on fixture data over the\n"
           "                        main menu (in a scratch save unless --data-dir is given)\n"
           "      --demo-pour       show the liquid-sort pour prototypes instead of the game (tap to pour,\n"
           "                        A and D tilt, R resets)\n"
           "      --demo-bottles D  boot the game, then show liquid-sort bottles (veiled, frozen, hidden units,\n"
           "                        completed) on a platform row over the backdrop of difficulty D\n"
           "                        (normal, hard or superhard)\n"
           "      --demo-level-win  boot the game, then show the level-win pieces and a button to the rate-us\n"
           "                        popup over the main menu (in a scratch save unless --data-dir is given)\n"
           "      --demo-field M    boot the game, then show the triple-match field on a 45-item pile; once it has\n"
           "                        settled, M is pile (as it lies), highlight (Item1 highlighted) or fan (shuffled);\n"
           "                        arrows[:N] shows the shipped arrows-away level N (1 unless given), whose arrows\n"
           "                        a click taps, arrows-bump[:N] bumps a blocked arrow into its blocker again and\n"
           "                        again, arrows-launch[:N] launches the free arrows one after another\n";
}

// An option given twice is simply stored twice, so the last one wins. Each failure path sets the
// error and returns at once, so the message is about the first bad word.
ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    auto& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the word after the current option and moves `i` onto it, so the loop goes on
        // behind it. The word is taken whatever it looks like: "--script --demo" stores "--demo"
        // as the script name. With no word left it records the error itself, and the caller only
        // has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--demo-effects") {
            o.demoEffects = true;
        } else if (a == "--demo-widgets") {
            o.demoWidgets = true;
        } else if (a == "--demo-pour") {
            o.demoPour = true;
        } else if (a == "--demo-bottles") {
            if (!value(v)) return result;
            if (v != "normal" && v != "hard" && v != "superhard") {
                result.error = "--demo-bottles needs normal, hard or superhard, got \"" + v + "\"";
                return result;
            }
            // Only the three checked words get this far, so the last case is superhard: normal is
            // 0, hard 1, superhard 2.
            o.demoBottles = v == "normal" ? 0 : (v == "hard" ? 1 : 2);
        } else if (a == "--demo-field") {
            if (!value(v)) return result;
            std::string action;
            int level = 0;
            // The three plain modes are compared first, and anything else must satisfy the arrows
            // demo's own parser. Its action and level are dropped here; the option keeps the raw
            // text, which ArrowsFieldDemo's constructor parses again.
            if (v != "pile" && v != "highlight" && v != "fan" && !ArrowsFieldDemo::Parse(v, action, level)) {
                result.error = "--demo-field needs pile, highlight, fan or arrows[-bump|-launch][:LEVEL], got \"" + v + "\"";
                return result;
            }
            o.demoField = v;
        } else if (a == "--demo-level-win") {
            o.demoLevelWin = true;
        } else if (a == "--frames") {
            if (!value(v)) return result;
            long n = 0;
            // Zero is allowed and is not the same as leaving the option out: "--frames 0" stores a
            // 0, otherwise the optional stays empty.
            if (!ParseLong(v, n) || n < 0) {
                result.error = "--frames needs a whole number of frames, got \"" + v + "\"";
                return result;
            }
            o.frames = n;
        } else if (a == "--screenshot") {
            // Text options are written straight into their field; when the value is missing the
            // field keeps its default.
            if (!value(o.screenshot)) return result;
        } else if (a == "--script") {
            if (!value(o.script)) return result;
        } else if (a == "--liveops-fixture") {
            if (!value(o.liveOpsFixture)) return result;
        } else if (a == "--ad-no-fill") {
            o.adNoFill = true;
        } else if (a == "--attribution-fixture") {
            if (!value(o.attributionFixture)) return result;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return result;
        } else if (a == "--device") {
            if (!value(o.device)) return result;
        } else if (a == "--renderer") {
            if (!value(v)) return result;
            auto choice = engine::ParseRendererChoice(v);
            if (!choice) {
                result.error = "--renderer needs auto, gpu or software, got \"" + v + "\"";
                return result;
            }
            o.renderer = *choice;
        } else if (a == "--size") {
            if (!value(v)) return result;
            if (!ParseSize(v, o.width, o.height)) {
                result.error = "--size needs WIDTHxHEIGHT between 100 and 8192, got \"" + v + "\"";
                return result;
            }
        } else {
            // Words are compared whole, so a stray file name and the form "--size=540x960" both
            // end up here.
            result.error = "unknown option \"" + a + "\"";
            return result;
        }
    }
    return result;
}

}  // namespace parlor::app
