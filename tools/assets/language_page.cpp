/*
 * Builds the HTML page for the languages that share one help name. languagePage writes the frame
 * and calls sheetSection for each sheet, which strings headings, advice paragraphs and tables
 * together in reading order. The helpers return finished HTML and keep no state; those for
 * joiners, run-ins and silent letters return an empty string when their list is empty, so they are
 * appended without a test. Font name, help name, anchor and notes go in unescaped, while the other
 * sheet texts are escaped on the way in.
 */
#include "language_page.h"

#include "html_text.h"
#include "sheet_text.h"
#include "utf.h"

namespace talvorn::assets {

namespace {

constexpr size_t kConsonantColumns = 4;

std::vector<std::string> splitKeys(const std::string& keys) {
    std::vector<std::string> out;
    size_t start = 0;
    // "kh gh" gives start 0 and end 2, then start 3 and end 5, then start 6 ends the loop. Two
    // spaces in a row make end equal start, and the empty piece is dropped; an empty string gives
    // an empty list.
    while (start <= keys.size()) {
        size_t end = keys.find(' ', start);
        if (end == std::string::npos) end = keys.size();
        if (end > start) out.push_back(keys.substr(start, end - start));
        start = end + 1;
    }
    return out;
}
constexpr size_t kSymbolColumns = 4;

std::string scriptStyle(const LanguageSheet& sheet) {
    return "font-family: '" + sheet.fontFamily + "', 'Nirmala UI', sans-serif";
}

// The class t picks the larger, centred type that the style sheet sets for script text.
std::string cell(const Text& text) {
    return "<td class=\"t\">" + escaped(text) + "</td>";
}

// Keys and texts in side-by-side column pairs, filled row by row.
std::string pairTable(const std::vector<SheetRow>& rows, size_t columns, const char* heading) {
    std::string out = "<table>\n<tr>";
    // A table with fewer rows than columns gets just as many heading pairs: three rows at four
    // columns make three pairs.
    for (size_t c = 0; c < columns && c < rows.size(); ++c)
        out += std::string("<th>Keys</th><th>") + heading + "</th>";
    out += "</tr>\n";
    // Ten rows at four columns give lines of 4, 4 and 2; the last line stays short, without filler
    // cells.
    for (size_t i = 0; i < rows.size(); i += columns) {
        out += "<tr>";
        for (size_t c = i; c < i + columns && c < rows.size(); ++c)
            out += "<td>" + keysHtml(rows[c].keys) + "</td>" + cell(rows[c].alone);
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

std::string vowelTable(const LanguageSheet& sheet) {
    std::string out = "<table>\n<tr><th>Keys</th><th>Vowel</th><th>After <kbd>" +
                      escaped(sheet.sampleConsonantKey) + "</kbd></th></tr>\n";
    for (const SheetRow& row : sheet.vowels)
        out += "<tr><td>" + keysHtml(row.keys) + "</td>" + cell(row.alone) +
               cell(row.afterConsonant) + "</tr>\n";
    return out + "</table>\n";
}

std::string signTable(const LanguageSheet& sheet) {
    std::string out = "<table>\n<tr><th>Keys</th><th>Alone</th><th>After <kbd>" +
                      escaped(sheet.sampleConsonantKey) + "</kbd></th></tr>\n";
    for (const SheetRow& row : sheet.signs)
        out += "<tr><td>" + keysHtml(row.keys) + "</td>" + cell(row.alone) +
               cell(row.afterConsonant) + "</tr>\n";
    return out + "</table>\n";
}

std::string exampleTable(const LanguageSheet& sheet) {
    std::string out = "<table>\n<tr><th>Keys</th><th>Text</th><th>Meaning</th></tr>\n";
    for (const SheetRow& row : sheet.examples)
        out += "<tr><td>" + keysHtml(row.keys) + "</td>" + cell(row.alone) + "<td>" +
               escaped(row.note) + "</td></tr>\n";
    return out + "</table>\n";
}

std::string consonantAdvice(const LanguageSheet& sheet) {
    // The sentence starts with a space because it is appended to another; without an inherent
    // vowel key it is left out.
    std::string inherent = sheet.inherentVowelKey.empty()
                               ? std::string()
                               : " Type <kbd>" + escaped(sheet.inherentVowelKey) +
                                     "</kbd> after a consonant for its inherent vowel.";
    // The two texts describe opposite behaviour: with halfLetters the next vowel completes a bare
    // consonant, without it the vowel replaces one already there.
    if (sheet.halfLetters)
        return "<p>A consonant key types the consonant with its virama (a half letter); the vowel "
               "you type next completes it." +
               inherent +
               " The option \"Output full letters\" on the Talvorn Indic settings page makes "
               "consonant keys type full letters instead.</p>\n";
    return "<p>A consonant key types the full letter with its inherent vowel; a vowel typed next "
           "replaces the inherent vowel with its sign." +
           inherent + "</p>\n";
}

std::string conjunctAdvice(const LanguageSheet& sheet) {
    // An empty virama stands for a script without conjuncts, so the keys that type the virama are
    // not mentioned either.
    if (sheet.virama.empty())
        return "<p>The " + escaped(sheet.script) +
               " script joins no consonants: every letter stands on its own.</p>\n";
    return "<p>Consonants typed one after another join into a conjunct through the virama (" +
           escaped(sheet.virama) +
           "). Type <kbd>-</kbd> to show the virama itself, <kbd>--</kbd> for the virama with a "
           "zero width joiner and <kbd>---</kbd> for the virama with a zero width "
           "non-joiner.</p>\n";
}

std::string joinerAdvice(const LanguageSheet& sheet) {
    // Without joiner keys the heading goes too, as it is part of this text.
    if (sheet.joiners.empty()) return {};
    std::string out =
        "<h3>Joiners</h3>\n<p>Two invisible characters decide how letters join: the zero width "
        "non-joiner keeps a virama visible and the letters apart, as at the end of a loanword "
        "or inside a compound; the zero width joiner asks for the joined or the older form. "
        "They type nothing you can see, and do not end the word.</p>\n"
        "<table>\n<tr><th>Keys</th><th>Character</th></tr>\n";
    for (const SheetRow& row : sheet.joiners)
        out += "<tr><td>" + keysHtml(row.keys) + "</td><td>" + escaped(row.note) + "</td></tr>\n";
    return out +
           "</table>\n<p>The keys themselves followed by <kbd>-</kbd>, or typed twice, type "
           "the Latin characters.</p>\n";
}

// What the second key of a letter does besides: R types र like r, but R
// before i types the vocalic r.
std::string runInAdvice(const LanguageSheet& sheet) {
    if (sheet.runIns.empty()) return {};
    std::string out =
        "<p>Where a letter has two keys, the first one listed types it wherever it stands; the "
        "other also begins longer keys that type something else:";
    for (size_t i = 0; i < sheet.runIns.size(); ++i) {
        const LanguageSheet::RunIn& runIn = sheet.runIns[i];
        out += std::string(i == 0 ? " " : "; ") + "<kbd>" + escaped(runIn.key) + "</kbd> types " +
               escaped(runIn.letter) + " too, but";
        for (size_t k = 0; k < runIn.longer.size(); ++k) {
            // The first entry is tested before the last, so a single one follows "but" with a
            // plain space. Three entries get a comma before the second and "and" before the third.
            const bool last = k + 1 == runIn.longer.size();
            out += std::string(k == 0 ? " "
                               : last ? " and "
                                      : ", ") +
                   "<kbd>" + escaped(runIn.longer[k].first) + "</kbd> types " +
                   escaped(runIn.longer[k].second);
        }
    }
    return out + ".</p>\n";
}

std::string silentLetterAdvice(const LanguageSheet& sheet) {
    if (sheet.silentLetters.empty()) return {};
    std::string out = "<p>These letters type nothing on their own; they begin longer keys:";
    for (size_t i = 0; i < sheet.silentLetters.size(); ++i) {
        const SheetRow& row = sheet.silentLetters[i];
        // keys must not be empty here. The note of a silent letter is a list of longer keys parted
        // by spaces, not prose: "ka kha" comes out as two kbd elements joined by "or".
        out += std::string(i == 0 ? " " : "; ") + "<kbd>" + escaped(row.keys.front()) +
               "</kbd> begins " + keysHtml(splitKeys(row.note));
    }
    return out + ".</p>\n";
}

std::string notes(const LanguageSheet& sheet) {
    std::string out;
    // Notes carry their own kbd tags, so escaping them would show the tags as text. A literal
    // ampersand or less-than sign in a note must therefore already be written as an entity.
    for (const std::string& note : sheet.notes) out += "<p>" + note + "</p>\n";
    return out;
}

std::string sheetSection(const LanguageSheet& sheet, bool withPicture) {
    const std::string name = escaped(sheet.language);
    std::string out = "<div class=\"language\" style=\"" + scriptStyle(sheet) + "\">\n";
    out += "<h2 id=\"" + anchorOf(sheet) + "\">" + name + " in the " + escaped(sheet.script) +
           " script</h2>\n";
    out += "<p>Select <b>" + name +
           "</b> of Talvorn Indic in the TalvornIME tray menu and type the sounds of a word with "
           "the Latin keys: the keys below give the letters, and Shift gives the related "
           "sounds. Keys are case-sensitive.</p>\n";
    // The picture is named after the help name, which the sheets of a page share, so languagePage
    // asks for it in the first section alone.
    if (withPicture)
        out += "<p><img src=\"" + sheet.helpName + ".gif\" alt=\"Keyboard of " + name + "\"></p>\n";
    out += "<h3>Vowels</h3>\n";
    if (sheet.vowels.empty())
        out +=
            "<p>Vowels are letters of their own here: their keys are listed with the "
            "consonants.</p>\n";
    else
        out +=
            "<p>At the start of a word a vowel key types the vowel itself; after a consonant it "
            "types the vowel sign.</p>\n" +
            vowelTable(sheet);
    out += "<h3>Consonants</h3>\n" + consonantAdvice(sheet) + silentLetterAdvice(sheet) +
           pairTable(sheet.consonants, kConsonantColumns, "Letter") + runInAdvice(sheet);
    if (!sheet.signs.empty()) out += "<h3>Signs</h3>\n" + signTable(sheet);
    // This heading stands without a test because conjunctAdvice has a text for either kind of
    // script; just the table depends on rows.
    out += "<h3>Conjuncts</h3>\n" + conjunctAdvice(sheet);
    if (!sheet.conjuncts.empty()) out += pairTable(sheet.conjuncts, kConsonantColumns, "Conjunct");
    out += joinerAdvice(sheet);
    out += "<h3>Digits and symbols</h3>\n<p>A digit types the " + escaped(sheet.script) +
           " digit and a digit followed by <kbd>-</kbd> the Latin one; the option \"Output digits "
           "in English only\" exchanges the two.</p>\n" +
           pairTable(sheet.symbols, kSymbolColumns, "Text");
    if (!sheet.notes.empty()) out += "<h3>Good to know</h3>\n" + notes(sheet);
    out += "<h3>Examples</h3>\n" + exampleTable(sheet);
    return out + "</div>\n";
}

}  // namespace

std::string anchorOf(const LanguageSheet& sheet) {
    // Takes the file name of the language's table and cuts the last four characters, the
    // extension: marathi-modi.txt gives marathi-modi. An extension of another length would spoil
    // the result. The section's h2 id and the links from the start page and contents use this
    // value, so they match.
    std::string name = sheetFileName(sheet.language);
    return name.substr(0, name.size() - 4);
}

std::string pageLanguage(const LanguageSheet& sheet) {
    std::string name = toUtf8(sheet.language);
    // Without a space find gives npos, and substr then takes the whole name: Hindi stays Hindi.
    // The result is not escaped; that is left to the callers.
    return name.substr(0, name.find(' '));
}

std::string languagePage(const std::vector<const LanguageSheet*>& sheets) {
    // sheets must hold at least one entry.
    const LanguageSheet& first = *sheets.front();
    const std::string title = escaped(pageLanguage(first));
    std::string out =
        "<!DOCTYPE html>\n<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
        "<title>Typing " +
        title +
        " with Talvorn Indic</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">\n</head>\n<body>\n"
        "<p class=\"nav\"><a href=\"index.html\">All languages</a></p>\n"
        "<h1>Typing " +
        title + "</h1>\n";
    for (size_t i = 0; i < sheets.size(); ++i) out += sheetSection(*sheets[i], i == 0);
    return out + "</body>\n</html>\n";
}

}  // namespace talvorn::assets
