// What ships beside the program agrees with the engine it describes: the
// language tables and help pages regenerate to the committed bytes, and every
// picture, help page and icon the plug-in names exists in the form the host reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "generated_files.h"
#include "plugin.h"

namespace talvorn::testing {
namespace {

// Holds the committed data files against what the engine and the plug-in report at run time. The
// tables and help pages are regenerated and compared. For pictures, icons and compiled help, the
// tests walk the plug-in's own language list, select each language, and only then ask for its file
// name, because the answer follows the language set last. The names become paths under the source
// tree, and small readers of the GIF and icon headers check what is found there.
const std::filesystem::path kSourceDir = TALVORN_SOURCE_DIR;
const std::filesystem::path kDistData = kSourceDir / "dist-data";
constexpr const char* kRegenerate = "run tools/assets/generate.sh and commit what it changes";
// A fault in the engine or the rule store changes what the tables show as
// much as a new rule does: regenerating then would commit the fault.
constexpr const char* kCheckThenRegenerate =
    "first check that a rule change was meant (a fault in the engine, the rule store or the "
    "rule data shows here too, and the tests of those parts may not see it); only if so, run "
    "tools/assets/generate.sh and commit what it changes";

// A file that cannot be opened gives an empty string, not an error, so the length checks in the
// callers also catch a missing file.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators pass every byte on, while formatted reading would skip whitespace.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads count bytes from the last to the first, so the bytes 21 02 (hex) give 0x02, then 0x0221,
// which is 545. The caller must make sure that the bytes exist, and count may be at most 4 to fit
// a 32-bit unsigned. The cast to unsigned char stops bytes from 0x80 up turning negative where
// char is signed.
unsigned littleEndian(const std::string& bytes, size_t at, size_t count) {
    unsigned value = 0;
    // The test comes before the decrement, so the body sees count - 1 down to 0 and the unsigned
    // index never wraps inside it.
    for (size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct PictureSize {
    unsigned width;
    unsigned height;
};

// Looks at the header alone: six bytes of signature, then width and height in two bytes each,
// hence the minimum of 10. The image data is not decoded.
std::optional<PictureSize> gifSize(const std::filesystem::path& path) {
    const std::string bytes = fileBytes(path);
    if (bytes.size() < 10 ||
        (bytes.compare(0, 6, "GIF89a") != 0 && bytes.compare(0, 6, "GIF87a") != 0))
        return std::nullopt;
    return PictureSize{littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
}

// Empty when the file holds the 32 by 32 image in 256 colours followed by
// 32-bit images with alpha at 16, 20, 24, 32, 40 and 48 pixels, each entry
// agreeing with its bitmap; else what is wrong with it.
std::string iconFault(const std::filesystem::path& path) {
    struct Image {
        size_t side;
        size_t bits;
    };
    // The order counts: entry number index in the file is compared with expected[index].
    const Image expected[] = {{32, 8}, {16, 32}, {20, 32}, {24, 32}, {32, 32}, {40, 32}, {48, 32}};
    const size_t count = std::size(expected);
    const std::string bytes = fileBytes(path);
    // A 6-byte header and seven 16-byte entries make 118 bytes, which must be there before the
    // directory is read.
    if (bytes.size() < 6 + 16 * count) return "missing or too short";
    // The header holds a reserved zero, the type 1 for icons, and the number of images.
    if (littleEndian(bytes, 0, 2) != 0 || littleEndian(bytes, 2, 2) != 1 ||
        littleEndian(bytes, 4, 2) != count)
        return "not an icon file of " + std::to_string(count) + " images";
    // Where the next image has to start; the first follows the directory directly, at byte 118.
    size_t end = 6 + 16 * count;
    for (size_t index = 0; index < count; ++index) {
        const size_t entry = 6 + 16 * index;
        const std::string which = "image " + std::to_string(index) + ": ";
        const Image& image = expected[index];
        if (littleEndian(bytes, entry, 1) != image.side ||
            littleEndian(bytes, entry + 1, 1) != image.side ||
            littleEndian(bytes, entry + 6, 2) != image.bits)
            return which + "not " + std::to_string(image.side) + " pixels of " +
                   std::to_string(image.bits) + " bits";
        const size_t size = littleEndian(bytes, entry + 8, 4);
        const size_t offset = littleEndian(bytes, entry + 12, 4);
        // Images must follow each other in directory order with no gap or overlap, and end within
        // the file.
        if (offset != end || offset + size > bytes.size()) return which + "misplaced";
        // The mask has one bit per pixel, with rows padded to 32 bits: 20 pixels take 4 bytes, 40
        // take 8.
        const size_t maskStride = (image.side + 31) / 32 * 4;
        // An 8-bit image carries a palette of 256 four-byte colours; a 32-bit image has none.
        const size_t colours = image.bits == 8 ? 256 * 4 : 0;
        // An icon's bitmap header gives twice the height, as it counts the colour rows and the
        // mask rows together. The 32 pixel image of 8 bits must take 40 + 1024 + 32 * (32 + 4) =
        // 2216 bytes.
        if (littleEndian(bytes, offset + 4, 4) != image.side ||
            littleEndian(bytes, offset + 8, 4) != 2 * image.side ||
            littleEndian(bytes, offset + 14, 2) != image.bits ||
            size != 40 + colours + image.side * (image.side * image.bits / 8 + maskStride))
            return which + "bitmap disagrees with its entry";
        end = offset + size;
    }
    return end == bytes.size() ? "" : "bytes after the last image";
}

// The plug-in gives its languages as one comma-separated text; each piece is copied into its own
// string before names goes out of scope.
std::vector<std::u16string> pluginLanguages(const PluginExports& plugin) {
    const std::u16string names = plugin.text(plugin.getLanguages);
    std::vector<std::u16string> languages;
    for (TextView name : splitList(names, u',')) languages.emplace_back(name);
    return languages;
}

TEST(GeneratedAssets, CommittedTablesAndHelpPagesMatchTheCurrentRules) {
    // Each stale file is a separate failure, so one run lists them all.
    for (const std::string& name : assets::staleFiles(kDistData, assets::deterministicFiles()))
        ADD_FAILURE() << "dist-data/" << name
                      << " does not match what the engine types now: " << kCheckThenRegenerate;
}

TEST(GeneratedAssets, EveryPictureThePluginNamesIsAGifOfAtLeastTheDrawingSize) {
    const PluginExports& plugin = pluginWith();
    // The English picture belongs to no language in the plug-in's list, so it is added by hand.
    std::vector<std::string> pictures = {"talvornime-english.gif"};
    for (const std::u16string& language : pluginLanguages(plugin)) {
        plugin.setLanguage(language.c_str());
        pictures.push_back(utf8(plugin.text(plugin.getHelpImage)));
    }
    // 24 languages and the English picture. The fixed count also fails if the list comes back
    // empty, when the loops would have little to check.
    EXPECT_EQ(pictures.size(), 25u);
    for (const std::string& picture : pictures) {
        auto size = gifSize(kDistData / "img" / picture);
        // Stops the test here, since size is dereferenced next.
        ASSERT_TRUE(size) << "dist-data/img/" << picture
                          << " is missing or not a GIF: " << kRegenerate;
        EXPECT_GE(size->width, 545u) << picture;
        EXPECT_GE(size->height, 210u) << picture;
    }
}

TEST(GeneratedAssets, EachLanguageHasItsOwnIconAndTheProgramHasBoth) {
    const PluginExports& plugin = pluginWith();
    std::vector<std::filesystem::path> icons = {kSourceDir / "host/res/TalvornIME-107.ico",
                                                kSourceDir / "host/res/TalvornIME-138.ico"};
    for (const std::u16string& language : pluginLanguages(plugin)) {
        plugin.setLanguage(language.c_str());
        icons.push_back(kSourceDir / "indic/res/icons" /
                        ("TalvornIndic-" + std::to_string(plugin.getIcon()) + ".ico"));
    }
    // Keyed by content, not name: copies under two names, or two languages giving the same icon
    // number, leave the set smaller than the list.
    std::set<std::string> distinct;
    for (const auto& icon : icons) {
        // Comparing with an empty text prints the reason for the fault in the failure message.
        EXPECT_EQ(iconFault(icon), "") << icon.string();
        distinct.insert(fileBytes(icon));
    }
    EXPECT_EQ(distinct.size(), icons.size()) << "two icons are the same picture";
}

// The compiled help holds every page the plug-in names, and its pages are the
// committed sources (so it was compiled after the rules last changed).
TEST(GeneratedAssets, CompiledHelpHoldsThePagesThePluginNames) {
    // Without the extracting tool the test is skipped, not failed.
    if (std::system("command -v extract_chmLib >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "extract_chmLib (Debian package libchm-bin) is not installed";
    const PluginExports& plugin = pluginWith();
    const std::filesystem::path help = kDistData / "help" / utf8(plugin.text(plugin.getHelp));
    ASSERT_TRUE(std::filesystem::exists(help)) << help.string() << " is missing: " << kRegenerate;
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path extracted =
        std::filesystem::temp_directory_path() / ("talvorn-help-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so that old pages cannot pass
    // for extracted ones.
    std::filesystem::remove_all(extracted);
    const std::string command =
        "extract_chmLib '" + help.string() + "' '" + extracted.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // A set, so a page that two languages share is counted and compared once; index.html is added
    // because it belongs to no single language.
    std::set<std::string> pages = {"index.html"};
    for (const std::u16string& language : pluginLanguages(plugin)) {
        plugin.setLanguage(language.c_str());
        pages.insert(utf8(plugin.text(plugin.getHelpPage)));
    }
    EXPECT_EQ(pages.size(), 24u);  // Marathi Modi shares the Marathi page
    for (const std::string& page : pages) {
        EXPECT_TRUE(std::filesystem::exists(extracted / page))
            << page << " is not in " << help.string();
        // Existence is checked separately above because a missing file reads as empty here.
        EXPECT_EQ(fileBytes(extracted / page), fileBytes(kDistData / "help-source" / page))
            << page << " in the compiled help is older than its source: " << kRegenerate;
    }
    std::filesystem::remove_all(extracted);
}

}  // namespace
}  // namespace talvorn::testing
