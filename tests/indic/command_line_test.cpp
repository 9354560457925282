// The talvorn command line, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// What one run of the tool leaves behind; output holds standard error too, so messages are checked
// like typed text.
struct CliRun {
    std::string output;
    int status;
};

// Both strings pass through a shell: arguments bring their own quotes around spaces and
// backslashes, while input is a printf format inside single quotes, so "\\n" in the C++ source
// reaches the tool as a newline.
CliRun run(const std::string& arguments, const std::string& input = "") {
    std::string command = "printf '" + input + "' | " TALVORN_CLI_PATH " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    CliRun result{"", -1};
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // A pipe's status is that of its last command, the tool and not printf; -1 stands for a shell
    // that did not exit normally.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CommandLine, TypesKeysAndPrintsUtf8) {
    CliRun hindi = run("type --language Hindi hindI");
    EXPECT_EQ(hindi.status, 0);
    EXPECT_EQ(hindi.output, "हिंदी\n");
    EXPECT_EQ(run("type --language Hindi --digits-latin 5").output, "5\n");
    EXPECT_EQ(run("type --language Kannada --full-letters k").output, "ಕ\n");
    EXPECT_EQ(run("type --language Hindi --normalized q").output, "\u0915\u093C\n");
}

// A Backspace the keyboard lets through deletes a whole character, both units of a letter
// outside the basic plane (Modi, Sora Sompeng) included.
TEST(CommandLine, APassedBackspaceDeletesAWholeCharacter) {
    struct Row {
        const char* arguments;
        const char* output;
    };
    // The first two rows remove a consonant of two UTF-16 units and keep the space before it; the
    // Hindi row loses only the vowel sign, so क stays.
    const Row rows[] = {
        {"type --language 'Marathi Modi' 'kaa k\\b'", "\U0001160E\U00011630 \n"},
        {"type --language Sora 'sa k\\b'", "\U000110D0\U000110E2 \n"},
        {"type --language Hindi 'kaa\\b'", "\u0915\n"},
    };
    for (const Row& row : rows) EXPECT_EQ(run(row.arguments).output, row.output) << row.arguments;
}

// "\\" types the backslash key (Punjabi's addak), so that "\\b" is not a Backspace.
TEST(CommandLine, ADoubledBackslashIsTheBackslashKey) {
    // After C++ and the shell the tool reads k\\b here, but k\b in the next check, where the k is
    // deleted again and an empty line remains.
    EXPECT_EQ(run("type --language Punjabi 'k\\\\b'").output, "\u0A15\u0A71\u0A2C\n");
    EXPECT_EQ(run("type --language Punjabi 'k\\b'").output, "\n");
    EXPECT_NE(run("--help").output.find("\\\\ for a backslash"), std::string::npos);
}

TEST(CommandLine, ReadsStandardInputLineByLine) {
    EXPECT_EQ(run("type --language Hindi", "k\\nkh\\n").output, "क\nख\n");
}

TEST(CommandLine, EditsShowOneLinePerKey) {
    // The third column is what a key takes back before its text: h removes the one unit of क and
    // puts ख.
    EXPECT_EQ(run("edits --language Hindi kh").output,
              "k\thandled\t0\tक\tU+0915\nh\thandled\t1\tख\tU+0916\n");
}

TEST(CommandLine, ListsTheLanguages) {
    CliRun languages = run("languages");
    EXPECT_EQ(std::count(languages.output.begin(), languages.output.end(), '\n'), 24);
    EXPECT_NE(languages.output.find("Marathi Modi\n"), std::string::npos);
}

TEST(CommandLine, MistakesGiveOneLineAndStatusTwo) {
    for (const char* arguments :
         {"type --language Klingon k", "type --language Hindi --loud k",
          "type --language Hindi --typing-rule Fast k", "type k", "frobnicate"}) {
        CliRun mistake = run(arguments);
        EXPECT_EQ(mistake.status, 2) << arguments;
        // With standard error merged in, exactly one newline also rules out a usage text after the
        // message.
        EXPECT_EQ(std::count(mistake.output.begin(), mistake.output.end(), '\n'), 1)
            << mistake.output;
    }
    EXPECT_NE(run("type --language Klingon k").output.find("Assamese,"), std::string::npos);
    EXPECT_NE(
        run("type --language Hindi --typing-rule Fast k").output.find("Anusvar, Panchamakshar"),
        std::string::npos);
}

}  // namespace
