/*
 * Turns a built sheet into tab-separated records and names the file they belong in. The
 * single-value records come first, then the key caps, then the tables through addRows, each in the
 * order the sheet holds them, so equal sheets give equal text. The notes, runIns and silentLetters
 * of a sheet are not written, so a change in those alone leaves the table as it was.
 */
#include "sheet_text.h"

#include "utf.h"

namespace talvorn::assets {

namespace {

std::string joinedKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const std::string& key : keys) joined += (joined.empty() ? "" : " ") + key;
    return joined;
}

// Empty fields keep their tabs, so a row has five fields whatever it lacks; an empty table adds no
// record.
void addRows(std::string& out, const char* tag, const std::vector<SheetRow>& rows) {
    for (const SheetRow& row : rows)
        out += std::string(tag) + "\t" + joinedKeys(row.keys) + "\t" + toUtf8(row.alone) + "\t" +
               toUtf8(row.afterConsonant) + "\t" + row.note + "\n";
}

}  // namespace

std::string sheetText(const LanguageSheet& sheet) {
    std::string out = "# Drawn into the keyboard picture and icon by tools/assets/generate.sh.\n";
    out += "language\t" + toUtf8(sheet.language) + "\n";
    out += "icon\t" + std::to_string(sheet.iconId) + "\t" + toUtf8(sheet.iconText) + "\n";
    out += "script\t" + sheet.script + "\t" + sheet.fontFamily + "\n";
    out += "help\t" + sheet.helpName + "\n";
    out += "virama\t" + toUtf8(sheet.virama) + "\n";
    out += std::string("halfletters\t") + (sheet.halfLetters ? "1" : "0") + "\n";
    out += "sample\t" + sheet.sampleConsonantKey + "\t" + sheet.inherentVowelKey + "\n";
    for (const KeyCap& cap : sheet.keyCaps)
        out += std::string("key\t") + cap.key + "\t" + toUtf8(cap.text) + "\n";
    addRows(out, "vowel", sheet.vowels);
    addRows(out, "consonant", sheet.consonants);
    addRows(out, "sign", sheet.signs);
    addRows(out, "symbol", sheet.symbols);
    addRows(out, "conjunct", sheet.conjuncts);
    addRows(out, "joiner", sheet.joiners);
    addRows(out, "example", sheet.examples);
    return out;
}

std::string sheetFileName(TextView language) {
    std::string name;
    for (char16_t unit : language) {
        // "Ab Cd" becomes "ab-cd.txt"; units of 128 and above are dropped.
        if (unit == u' ')
            name += '-';
        else if (unit >= u'A' && unit <= u'Z')
            name += char(unit - u'A' + 'a');
        else if (unit < 128)
            name += char(unit);
    }
    return name + ".txt";
}

}  // namespace talvorn::assets
