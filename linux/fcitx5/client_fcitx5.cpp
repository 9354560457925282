#include "client_fcitx5.h"

#include <fcitx/inputpanel.h>
#include <fcitx/text.h>

#include "utf.h"

namespace talvorn::desktop {

// The capability alone: an empty field never reports its (empty) text.
bool FcitxClient::supportsSurroundingText() const {
    return context_.capabilityFlags().test(fcitx::CapabilityFlag::SurroundingText);
}

// The report as the client sent it; the session works out how it counts.
SurroundingText FcitxClient::surroundingText() const {
    const fcitx::SurroundingText& surrounding = context_.surroundingText();
    if (!surrounding.isValid()) return {};
    return {fromUtf8(surrounding.text()), int(surrounding.cursor()), int(surrounding.anchor())};
}

// `count` is in the client's own units, as the session worked them out.
void FcitxClient::deleteBeforeCursor(int count) {
    context_.deleteSurroundingText(-count, static_cast<unsigned int>(count));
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
