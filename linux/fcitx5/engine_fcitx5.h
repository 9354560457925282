// The fcitx5 input method engine: one input method per language, each input
// context typing through the one keyboard library of the process.
#pragma once

#include <fcitx/inputcontextproperty.h>
#include <fcitx/inputmethodengine.h>
#include <fcitx/instance.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client_fcitx5.h"
#include "install_layout.h"
#include "menu_fcitx5.h"
#include "plugin_binding.h"

namespace talvorn::desktop {

// What every input context shares.
struct EngineServices {
    PluginKeyboard keyboard;
    InstallLayout layout;
    std::vector<std::u16string> languages;
    std::filesystem::path settingsFile;
};

// One input context's session, for the language of its current input method.
class ContextState : public fcitx::InputContextProperty {
  public:
    explicit ContextState(fcitx::InputContext& context) : client_(context) {}
    // The session for this language, made anew when the language changes.
    InputSession& session(const std::u16string& language, Keyboard& keyboard);
    FcitxClient& client() { return client_; }
    // The focus left the context: fcitx5 or the application commits the preedit.
    void focusOut(InputSession& session);

  private:
    FcitxClient client_;  // before the session, which keeps a reference to it
    std::unique_ptr<InputSession> session_;
};

class TalvornEngine : public fcitx::InputMethodEngineV2 {
  public:
    TalvornEngine(fcitx::Instance* instance, std::unique_ptr<EngineServices> services);

    void keyEvent(const fcitx::InputMethodEntry& entry, fcitx::KeyEvent& event) override;
    void activate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void deactivate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;

  private:
    InputSession& sessionOf(fcitx::InputContext& context, const fcitx::InputMethodEntry& entry);
    std::u16string languageOf(const fcitx::InputMethodEntry& entry) const;
    void menuChosen(fcitx::InputContext* context, const std::string& name, bool checked);
    void showMenu(fcitx::InputContext& context);
    void changeSetting(const MenuChoice& choice);
    void openHelpFile(const std::u16string& language, MenuChoice::Action action);
    void leaveWord(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event);

    fcitx::Instance* instance_;
    std::unique_ptr<EngineServices> services_;
    fcitx::FactoryFor<ContextState> states_;
    SettingsActions menu_;
};

}  // namespace talvorn::desktop
