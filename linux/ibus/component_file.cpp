#include "component_file.h"

#include "utf.h"

namespace talvorn::desktop {

namespace {

std::string escaped(std::string_view text) {
    std::string out;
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
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void element(std::string& out, int depth, const char* name, std::string_view text) {
    out += std::string(size_t(depth) * 2, ' ') + "<" + name + ">" + escaped(text) + "</" + name +
           ">\n";
}

}  // namespace

std::string componentXml(const ComponentInfo& info, const std::vector<EngineRow>& engines) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<component>\n";
    element(out, 1, "name", "org.freedesktop.IBus.Talvorn");
    element(out, 1, "description", info.description);
    element(out, 1, "exec", info.program.string() + " --ibus");
    element(out, 1, "version", info.version);
    element(out, 1, "author", info.copyright);
    // IBus reads these three as texts that must be there: without them every
    // start of the daemon logs a critical warning for each.
    element(out, 1, "license", info.license);
    element(out, 1, "homepage", info.homepage);
    element(out, 1, "textdomain", "talvorn");
    out += "  <engines>\n";
    for (const EngineRow& engine : engines) {
        std::string language = toUtf8(engine.language);
        out += "    <engine>\n";
        element(out, 3, "name", engineName(engine.language));
        element(out, 3, "language", engine.code);
        element(out, 3, "author", info.copyright);
        element(out, 3, "icon", engine.icon.string());
        // The keys are those of a US keyboard, as the pictures show them; IBus
        // applies the layout (and `ibus engine NAME` fails on "default").
        element(out, 3, "layout", "us");
        element(out, 3, "longname", language + " (Talvorn)");
        element(out, 3, "description", "Type " + language + " by its sounds on a Latin keyboard");
        element(out, 3, "symbol", engine.symbol);
        element(out, 3, "rank", "0");
        out += "    </engine>\n";
    }
    out += "  </engines>\n</component>\n";
    return out;
}

}  // namespace talvorn::desktop
