/*
 * Types key sequences through the engine from a terminal and prints either the resulting text or
 * the edit that each key causes. runCommandLine picks the command, parseOptions reads the
 * remaining arguments, and engineFor turns them into a configured engine, which typeCommand drives
 * through a Typist and editsCommand calls directly. Results go to out and complaints to err. An
 * empty optional or a null engine means that the reason has already been printed, so the caller
 * only returns kUsageError.
 */
#include "cli.h"

#include <iostream>
#include <optional>

#include "indic_engine.h"
#include "typist.h"
#include "utf.h"

namespace talvorn {

namespace {

constexpr int kUsageError = 2;

const char* kUsage =
    "usage: talvorn type --language NAME [--digits-latin] [--full-letters] [--smart-backspace]\n"
    "                    [--normalized] [--typing-rule Anusvar|Panchamakshar] [KEYS...]\n"
    "       talvorn edits --language NAME [options as for type] KEYS\n"
    "       talvorn languages\n"
    "In KEYS, \\b stands for Backspace and \\\\ for a backslash. Without KEYS, type reads\n"
    "standard input line by line. A Backspace the keyboard lets through deletes one character.\n";

struct Options {
    std::string language;
    bool digitsLatin = false;
    bool fullLetters = false;
    bool smartBackspace = false;
    bool normalized = false;
    // Empty unless the option was given; engineFor then leaves the engine's own typing rule alone.
    std::optional<std::string> typingRule;
    std::vector<std::string> keys;
};

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::ostream& err) {
    Options options;
    // A separate flag tells a missing --language from one given with an empty name.
    bool haveLanguage = false;
    // Starts at 1 because arguments[0] is the command.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument, whatever it looks like, and moves i past it so that the loop
        // does not read it again as an option or as keys. The message can still name the option,
        // since argument stays bound to the earlier element.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < arguments.size()) return arguments[++i];
            err << "talvorn: " << argument << " needs a value\n";
            return std::nullopt;
        };
        if (argument == "--language") {
            auto name = value();
            if (!name) return std::nullopt;
            options.language = *name;
            haveLanguage = true;
        } else if (argument == "--digits-latin") {
            options.digitsLatin = true;
        } else if (argument == "--full-letters") {
            options.fullLetters = true;
        } else if (argument == "--smart-backspace") {
            options.smartBackspace = true;
        } else if (argument == "--normalized") {
            options.normalized = true;
        } else if (argument == "--typing-rule") {
            auto rule = value();
            if (!rule) return std::nullopt;
            if (*rule != "Anusvar" && *rule != "Panchamakshar") {
                err << "talvorn: unknown typing rule '" << *rule
                    << "'; accepted values: Anusvar, Panchamakshar\n";
                return std::nullopt;
            }
            options.typingRule = *rule;
        } else if (argument.size() > 1 && argument.rfind("--", 0) == 0) {
            err << "talvorn: unknown option '" << argument
                << "'; accepted options: --language, --digits-latin, --full-letters, "
                   "--smart-backspace, --normalized, --typing-rule\n";
            return std::nullopt;
        } else {
            // A lone "-" lands here as a key to type. Options may stand before, between or after
            // the keys, which keep their order.
            options.keys.push_back(argument);
        }
    }
    if (!haveLanguage) {
        err << "talvorn: --language NAME is required; accepted languages: " << toUtf8(kAllLanguages)
            << "\n";
        return std::nullopt;
    }
    return options;
}

// An engine with the options applied in memory; no settings file is read or written.
std::unique_ptr<CIndicEngine> engineFor(const Options& options, std::ostream& err) {
    auto engine = std::make_unique<CIndicEngine>(std::filesystem::path());
    std::u16string language = fromUtf8(options.language);
    // An icon id of 0 is taken to mean that no such language is registered. This comes before the
    // typing rule check, so a misspelt name gets the list of languages and not a complaint about
    // the rule.
    if (engine->iconIdOf(language) == 0) {
        err << "talvorn: unknown language '" << options.language
            << "'; accepted languages: " << toUtf8(kAllLanguages) << "\n";
        return nullptr;
    }
    if (options.typingRule) {
        // A rule given for another language is refused rather than ignored, so the user learns
        // that it would have no effect.
        if (language != u"Hindi" && language != u"Kannada" && language != u"Kashmiri") {
            err << "talvorn: --typing-rule applies to Hindi, Kannada and Kashmiri, not '"
                << options.language << "'\n";
            return nullptr;
        }
        engine->setTypingRule(language, fromUtf8(*options.typingRule));
    }
    engine->DigitInEnglish = options.digitsLatin;
    engine->OutputFullLetter = options.fullLetters;
    engine->BackspaceEnabled = options.smartBackspace;
    engine->OutputNormalized = options.normalized;
    // Comes after the options are set and before the switch, so the registry is rebuilt and the
    // language selected with the chosen settings in place.
    engine->rebuildLanguageRegistry();
    engine->switchLanguage(language);
    return engine;
}

// The units a host would hand the keyboard for this text: "\b" is Backspace, "\\" one
// backslash; any other backslash stands for itself.
std::u16string keyUnits(const std::string& keys) {
    std::u16string units = fromUtf8(keys);
    std::u16string result;
    // Pairs are read from left to right and the second unit of a pair is skipped. Typed as k\\b,
    // the two backslashes give one and the b stays a letter; typed as k\b, the result is k and
    // unit 8.
    for (size_t i = 0; i < units.size(); ++i) {
        // Past the end next is 0, which matches neither escape, so a trailing backslash stands for
        // itself.
        const char16_t next = i + 1 < units.size() ? units[i + 1] : 0;
        if (units[i] == u'\\' && (next == u'b' || next == u'\\')) {
            result.push_back(next == u'b' ? 8 : u'\\');
            ++i;
        } else {
            result.push_back(units[i]);
        }
    }
    return result;
}

// Puts back the spaces at which the shell split the keys, so ka ga is typed as five units with a
// space between. Empty parts at the start add no space, because the text is still empty then.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

// KEYS take precedence: when there are some, standard input is not read. Otherwise all input lines
// go through the same engine and Typist, and the screen is printed once at the end.
int typeCommand(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    auto engine = engineFor(options, err);
    if (!engine) return kUsageError;
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    auto typeText = [&](const std::string& keys) {
        for (char16_t unit : keyUnits(keys)) typist.type(unit);
    };
    if (!options.keys.empty()) {
        typeText(joined(options.keys));
        out << toUtf8(typist.screen()) << "\n";
        return 0;
    }
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // Drops the carriage return of a CRLF line end, which would otherwise be typed as a key of
        // its own.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Enter is typed between lines and not after the last: two lines a and b give the units a,
        // 13, b. The engine thus sees the line change as a key.
        if (!first) typist.type(13);
        first = false;
        typeText(line);
    }
    out << toUtf8(typist.screen());
    // Input without a single line prints nothing at all, while one empty line still gives a line
    // end.
    if (!first) out << "\n";
    return 0;
}

// Gives Backspace and space a visible name, so that the first field of an edits record can be
// read.
std::string keyName(char16_t unit) {
    if (unit == 8) return "\\b";
    if (unit == 32) return "space";
    return toUtf8(std::u16string(1, unit));
}

// Prints one tab-separated record for each unit: the key, whether the engine handled it, the
// characters to delete, the text to insert and that text's code points. No screen is kept, so a
// passed key is only reported. The engine is shared by all the keys, so each edit depends on those
// before it.
int editsCommand(const Options& options, std::ostream& out, std::ostream& err) {
    auto engine = engineFor(options, err);
    if (!engine) return kUsageError;
    for (char16_t unit : keyUnits(joined(options.keys))) {
        EditResult edit = engine->processKey(unit, false, false);
        out << keyName(unit) << "\t" << (edit.handled ? "handled" : "passed") << "\t"
            << edit.backspaces << "\t" << toUtf8(edit.text) << "\t" << codePoints(edit.text)
            << "\n";
    }
    return 0;
}

// Needs no options, since the names come from the engine without selecting a language.
int languagesCommand(std::ostream& out) {
    CIndicEngine engine{std::filesystem::path()};
    std::u16string names = engine.languageNames();
    for (TextView name : splitList(names, u',')) out << toUtf8(name) << "\n";
    return 0;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Help that was asked for is a result, on out with status 0; a call without arguments is an
    // error, so the same text goes to err with kUsageError.
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "help") {
        (arguments.empty() ? err : out) << kUsage;
        return arguments.empty() ? kUsageError : 0;
    }
    const std::string& command = arguments[0];
    if (command == "languages") return languagesCommand(out);
    // Checked before the options are parsed, so a wrong command is reported first and the last
    // return below can only mean edits.
    if (command != "type" && command != "edits") {
        err << "talvorn: unknown command '" << command
            << "'; accepted commands: type, edits, languages\n";
        return kUsageError;
    }
    auto options = parseOptions(arguments, err);
    if (!options) return kUsageError;
    if (command == "type") return typeCommand(*options, in, out, err);
    return editsCommand(*options, out, err);
}

}  // namespace talvorn
