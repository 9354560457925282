/*
 * Turns the language sheets into the sources of a compiled help: start page, style sheet, one page
 * for each help name, contents tree and project. pagesOf first groups the sheets by help name, and
 * the start page, contents and project are built from that one grouping, so their links and file
 * names agree with the pages written. The groups hold pointers into the caller's sheets, which
 * must stay alive and unmoved until helpSources has returned its strings.
 */
#include <map>

#include "help_pages.h"
#include "html_text.h"
#include "language_page.h"
#include "utf.h"

namespace talvorn::assets {

namespace {

// These names serve both as file names and inside the project text, so the two agree. The pages
// spell style.css out in their link tags and must be changed together with kStyleName.
constexpr const char* kContentsName = "toc.hhc";
constexpr const char* kStyleName = "style.css";

// The td.t and p.nav rules serve the class names that the language pages put on their script cells
// and on the link back to the start page.
const char* kStyle =
    "body { font-family: 'Segoe UI', Tahoma, sans-serif; font-size: 10pt; margin: 12px; }\n"
    "h1 { font-size: 16pt; color: #1f3f77; }\n"
    "h2 { font-size: 13pt; color: #1f3f77; border-bottom: 1px solid #9fb2d6; }\n"
    "h3 { font-size: 11pt; color: #333333; margin-top: 16px; }\n"
    "table { border-collapse: collapse; margin: 4px 0 8px 0; }\n"
    "th { background: #e4ebf7; font-weight: normal; font-size: 9pt; }\n"
    "th, td { border: 1px solid #b8c4d9; padding: 2px 8px; }\n"
    "td.t { font-size: 15pt; text-align: center; }\n"
    "kbd { font-family: Consolas, 'Courier New', monospace; background: #f3f3f3; "
    "border: 1px solid #c8c8c8; padding: 0 3px; }\n"
    "p.nav { font-size: 9pt; }\n";

// Sheets grouped by the page they share, in registry order of the first one.
std::vector<std::vector<const LanguageSheet*>> pagesOf(const std::vector<LanguageSheet>& sheets) {
    std::vector<std::vector<const LanguageSheet*>> pages;
    // Maps a help name to its index in pages; a map alone would sort the pages by name and lose
    // the order of the sheets.
    std::map<std::string, size_t> pageOfName;
    for (const LanguageSheet& sheet : sheets) {
        // emplace leaves an existing entry alone, so the index is stored only for a new name. With
        // the help names Hindi, Marathi, Marathi the calls offer 0, 1 and 2: the third finds
        // Marathi already at 1 and joins that group.
        auto [found, added] = pageOfName.emplace(sheet.helpName, pages.size());
        if (added) pages.emplace_back();
        pages[found->second].push_back(&sheet);
    }
    return pages;
}

// The language's first example: its keys and the text they type.
std::string exampleCell(const LanguageSheet& sheet) {
    // An empty cell keeps the row at three columns.
    if (sheet.examples.empty()) return "<td></td>";
    const SheetRow& example = sheet.examples.front();
    return "<td>" + keysHtml(example.keys) + " <span style=\"font-family: '" + sheet.fontFamily +
           "', 'Nirmala UI', sans-serif; font-size: 13pt\">" + escaped(example.alone) +
           "</span></td>";
}

std::string startPage(const std::vector<std::vector<const LanguageSheet*>>& pages) {
    std::string out =
        "<!DOCTYPE html>\n<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
        "<title>Talvorn Indic</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">\n</head>\n<body>\n"
        "<h1>Talvorn Indic</h1>\n"
        "<p>Talvorn Indic is the phonetic keyboard of TalvornIME: you type the sounds of a word "
        "on an ordinary Latin keyboard and the application receives the word in its own script. "
        "Choose a language in the TalvornIME tray menu, or switch between the last two with the "
        "toggle shortcut, and type. The keyboard window of TalvornIME shows the keys of the "
        "current language; each page below explains its vowels, consonants, signs, conjuncts "
        "and digits, with examples.</p>\n"
        "<p>The Talvorn Indic settings page chooses the languages shown in the menu and offers "
        "Latin digits, full letters instead of half letters, the typing rule of nasal sounds for "
        "Hindi, Kannada and Kashmiri, and a smart Backspace that takes back the last key.</p>\n"
        "<p>The option \"Type normalised (NFC) text\" keeps what you type in Unicode "
        "normalisation form C, the form that dictionaries, search engines and most web forms "
        "store: letters with a nukta such as \u0915\u093C, \u09A1\u09BC or \u0A32\u0A3C are then "
        "typed as the letter followed by the nukta sign, and a nukta typed after a letter that "
        "Unicode composes becomes the single letter (\u0928 and \u093C give \u0929). The text "
        "looks the same either way; with the option on, words typed here match the same words "
        "found elsewhere. The option is off unless you tick it, so the text typed before stays "
        "as it was.</p>\n"
        "<table>\n<tr><th>Language</th><th>Script</th><th>Example</th></tr>\n";
    for (const auto& page : pages) {
        for (size_t i = 0; i < page.size(); ++i) {
            const LanguageSheet& sheet = *page[i];
            // The first language of a page links to its top, the others to their own section: with
            // Marathi and Marathi Modi on one page, the second link ends in #marathi-modi.
            out += "<tr><td><a href=\"" + sheet.helpName + ".html" +
                   (i == 0 ? std::string() : "#" + anchorOf(sheet)) + "\">" +
                   escaped(sheet.language) + "</a></td><td>" + escaped(sheet.script) + "</td>" +
                   exampleCell(sheet) + "</tr>\n";
        }
    }
    return out + "</table>\n</body>\n</html>\n";
}

// The list item is left open, so a UL written after it nests below this entry. The name is escaped
// here and must come in plain; the page goes in as it is.
std::string contentsEntry(const std::string& name, const std::string& page) {
    return "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" + escaped(name) +
           "\"><param name=\"Local\" value=\"" + page + "\"></OBJECT>\n";
}

std::string contents(const std::vector<std::vector<const LanguageSheet*>>& pages) {
    std::string out =
        "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD></HEAD>\n<BODY>\n<UL>\n" +
        contentsEntry("Talvorn Indic", kStartPageName) + "<UL>\n";
    for (const auto& page : pages) {
        const std::string file = page.front()->helpName + ".html";
        out += contentsEntry(pageLanguage(*page.front()), file);
        // A page with one language gets one entry. A shared page gets an entry named after the
        // first word of its first language, then a nested entry for each language, the first
        // included.
        if (page.size() < 2) continue;
        out += "<UL>\n";  // the languages that share the page, at their sections
        for (const LanguageSheet* sheet : page)
            out += contentsEntry(toUtf8(sheet->language), file + "#" + anchorOf(*sheet));
        out += "</UL>\n";
    }
    return out + "</UL>\n</UL>\n</BODY>\n</HTML>\n";
}

std::string project(const std::vector<std::vector<const LanguageSheet*>>& pages) {
    std::string out = std::string("[OPTIONS]\r\n") + "Compatibility=1.1 or later\r\n" +
                      "Compiled file=" + kHelpFileName + "\r\n" + "Contents file=" + kContentsName +
                      "\r\n" + "Default topic=" + kStartPageName + "\r\n" +
                      "Display compile progress=No\r\n" +
                      "Language=0x409 English (United States)\r\n" +
                      "Title=Talvorn Indic Help\r\n\r\n[FILES]\r\n" + kStartPageName + "\r\n" +
                      kStyleName + "\r\n";
    // The pictures are listed here but are not among the strings helpSources returns; they have to
    // lie beside the pages when the help is compiled.
    for (const auto& page : pages)
        out += page.front()->helpName + ".html\r\n" + page.front()->helpName + ".gif\r\n";
    return out;
}

}  // namespace

std::vector<GeneratedFile> helpSources(const std::vector<LanguageSheet>& sheets) {
    const auto pages = pagesOf(sheets);
    std::vector<GeneratedFile> files = {{kStartPageName, startPage(pages)}, {kStyleName, kStyle}};
    for (const auto& page : pages)
        files.push_back({page.front()->helpName + ".html", languagePage(page)});
    files.push_back({kContentsName, contents(pages)});
    files.push_back({kHelpProjectName, project(pages)});
    return files;
}

}  // namespace talvorn::assets
