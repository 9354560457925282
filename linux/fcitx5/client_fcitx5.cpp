#include "client_fcitx5.h"

#include <fcitx/inputpanel.h>
#include <fcitx/text.h>

#include "utf.h"

namespace talvorn::desktop {

namespace {

// The first `characters` characters of the text, in UTF-16 units.
std::u16string firstCharacters(const std::string& utf8, unsigned int characters) {
    std::u16string text = fromUtf8(utf8);
    size_t units = 0;
    for (unsigned int counted = 0; counted < characters && units < text.size(); ++counted)
        units +=
            (text[units] >= 0xD800 && text[units] <= 0xDBFF && units + 1 < text.size()) ? 2 : 1;
    return text.substr(0, units);
}

}  // namespace

bool FcitxClient::supportsSurroundingText() const {
    return context_.capabilityFlags().test(fcitx::CapabilityFlag::SurroundingText) &&
           context_.surroundingText().isValid();
}

SurroundingText FcitxClient::surroundingText() const {
    const fcitx::SurroundingText& surrounding = context_.surroundingText();
    if (!surrounding.isValid()) return {};
    return {firstCharacters(surrounding.text(), surrounding.cursor()),
            surrounding.anchor() != surrounding.cursor()};
}

void FcitxClient::deleteBeforeCursor(int characters) {
    context_.deleteSurroundingText(-characters, static_cast<unsigned int>(characters));
}

void FcitxClient::commit(const std::u16string& text) {
    context_.commitString(toUtf8(text));
}

// Shown by the application where it can, else by fcitx5's own panel.
void FcitxClient::showPreedit(const std::u16string& text) {
    preedit_ = text;
    fcitx::Text preedit;
    if (!text.empty()) preedit.append(toUtf8(text), fcitx::TextFormatFlag::Underline);
    preedit.setCursor(int(preedit.textLength()));
    fcitx::InputPanel& panel = context_.inputPanel();
    if (context_.capabilityFlags().test(fcitx::CapabilityFlag::Preedit))
        panel.setClientPreedit(preedit);
    else
        panel.setPreedit(preedit);
    context_.updatePreedit();
    context_.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
}

void FcitxClient::commitPreeditOnReset() {
    if (preedit_.empty()) return;
    std::u16string word = preedit_;
    showPreedit(u"");
    commit(word);
}

}  // namespace talvorn::desktop
