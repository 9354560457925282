/*
 * Makes plain text fit for HTML: escaped replaces four characters that have a meaning in markup,
 * and keysHtml wraps escaped keys in kbd elements joined by "or".
 */
#include "html_text.h"

#include "utf.h"

namespace talvorn::assets {

std::string escaped(std::string_view text) {
    std::string out;
    // Going byte by byte works for UTF-8, where the bytes of a multi-byte character never equal
    // these ASCII ones.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string escaped(TextView text) {
    return escaped(toUtf8(text));
}

std::string keysHtml(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys)
        out += (out.empty() ? "" : " or ") + std::string("<kbd>") + escaped(key) + "</kbd>";
    return out;
}

}  // namespace talvorn::assets
