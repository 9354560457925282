/*
 * Passes fcitx5's key, focus, reset and menu events to the typing session of the input context
 * they concern. Each context has its own ContextState with a client and one session at a time,
 * made on first use and replaced when the language changes; all sessions type through the keyboard
 * in EngineServices. A key reaches the session through sessionOf, and leaving a word goes through
 * leaveWord, where the event's type decides who commits it. A menu choice finishes the word, acts,
 * and then shows the menu again from the settings file.
 */
#include "engine_fcitx5.h"

#include <fcitx-utils/key.h>
#include <fcitx-utils/log.h>
#include <fcitx-utils/misc.h>
#include <fcitx/inputcontextmanager.h>

#include "addon_files.h"
#include "input_method_list.h"
#include "menu_actions.h"

namespace talvorn::desktop {

namespace {

KeyPress keyPressOf(const fcitx::Key& key) {
    KeyPress press;
    press.keyval = key.sym();
    press.character = fcitx::Key::keySymToUnicode(key.sym());
    fcitx::KeyStates states = key.states();
    press.ctrl = states.test(fcitx::KeyState::Ctrl);
    press.alt = states.test(fcitx::KeyState::Alt);
    // Any one of these five modifiers sets super.
    press.super = states.testAny(fcitx::KeyStates{fcitx::KeyState::Super, fcitx::KeyState::Super2,
                                                  fcitx::KeyState::Hyper, fcitx::KeyState::Hyper2,
                                                  fcitx::KeyState::Meta});
    return press;
}

bool isPasswordField(const fcitx::InputContext& context) {
    return context.capabilityFlags().testAny(
        fcitx::CapabilityFlags{fcitx::CapabilityFlag::Password, fcitx::CapabilityFlag::Sensitive});
}

}  // namespace

InputSession& ContextState::session(const std::u16string& language, Keyboard& keyboard) {
    if (!session_ || session_->language() != language) {
        // The old session ends its word while it still exists and the client can still take the
        // text; the assignment below destroys it.
        if (session_) session_->finishWord();
        session_ = std::make_unique<InputSession>(language, keyboard, client_);
        // A session may be made in the middle of a focus, by a key or a menu choice, so it is told
        // of the focus here. When activate makes it, focusIn runs twice in a row.
        session_->focusIn();
    }
    return *session_;
}

void ContextState::focusOut(InputSession& session) {
    session.focusOut();
    // Forgotten last, so that a later reset finds no preedit and cannot commit the same word a
    // second time.
    client_.forgetPreedit();
}

TalvornEngine::TalvornEngine(fcitx::Instance* instance, std::unique_ptr<EngineServices> services)
    : instance_(instance),
      services_(std::move(services)),
      states_([](fcitx::InputContext& context) { return new ContextState(context); }),
      menu_(instance->userInterfaceManager(),
            [this](fcitx::InputContext* context, const std::string& name, bool checked) {
                menuChosen(context, name, checked);
            }) {
    // propertyFor(&states_) finds a context's state through this registration, so it comes before
    // any event is handled.
    instance_->inputContextManager().registerProperty("talvornState", &states_);
}

std::u16string TalvornEngine::languageOf(const fcitx::InputMethodEntry& entry) const {
    return languageOfEngine(entry.uniqueName(), services_->languages);
}

// The reference is good only until the context's language changes, when the session behind it is
// destroyed; fetch it for each event instead of keeping it.
InputSession& TalvornEngine::sessionOf(fcitx::InputContext& context,
                                       const fcitx::InputMethodEntry& entry) {
    return context.propertyFor(&states_)->session(languageOf(entry), services_->keyboard);
}

// An input method file naming a language the keyboard does not have (left by
// an older installation) types nothing: the keys go to the application.
void TalvornEngine::keyEvent(const fcitx::InputMethodEntry& entry, fcitx::KeyEvent& event) {
    // Key releases go on to the application; only presses are typed.
    if (event.isRelease() || languageOf(entry).empty()) return;
    fcitx::InputContext& context = *event.inputContext();
    InputSession& session = sessionOf(context, entry);
    // Set again before each key, since a client can change its capabilities while it keeps the
    // focus.
    session.setPasswordField(isPasswordField(context));
    // The application gets the key unless the session says it has used it.
    if (session.keyPress(keyPressOf(event.key()))) event.filterAndAccept();
}

void TalvornEngine::activate(const fcitx::InputMethodEntry& entry,
                             fcitx::InputContextEvent& event) {
    fcitx::InputContext& context = *event.inputContext();
    sessionOf(context, entry).focusIn();
    showMenu(context);
}

void TalvornEngine::deactivate(const fcitx::InputMethodEntry& entry,
                               fcitx::InputContextEvent& event) {
    // The event is handed on whole, because its type tells a lost focus from a switch of input
    // method.
    leaveWord(entry, event);
    // Takes the menu away, so that it does not linger beside the next input method's; activate
    // puts it back.
    event.inputContext()->statusArea().clearGroup(fcitx::StatusGroup::InputMethod);
}

void TalvornEngine::reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) {
    leaveWord(entry, event);
}

// fcitx5 deactivates the input method when the focus leaves the context, and
// then (or the application) commits the preedit itself. A reset leaves the
// preedit to the input method: the word shown in it is committed as the client
// would. On a switch to another input method the word is finished.
void TalvornEngine::leaveWord(const fcitx::InputMethodEntry& entry,
                              fcitx::InputContextEvent& event) {
    fcitx::InputContext& context = *event.inputContext();
    ContextState& state = *context.propertyFor(&states_);
    InputSession& session = state.session(languageOf(entry), services_->keyboard);
    if (event.type() == fcitx::EventType::InputContextFocusOut) {
        state.focusOut(session);
    } else if (event.type() == fcitx::EventType::InputContextReset) {
        // Committed before the session is told: the word comes from the client's own copy of the
        // preedit, which must still be there.
        state.client().commitPreeditOnReset();
        session.clientReset();
    } else {
        session.finishWord();
    }
}

void TalvornEngine::showMenu(fcitx::InputContext& context) {
    const fcitx::InputMethodEntry* entry = instance_->inputMethodEntry(&context);
    // Another addon's input method may be current by now, and its status area is not ours to fill.
    if (!entry || entry->addon() != kAddonName) return;
    // The settings file is read at each showing, so changes made elsewhere appear too.
    menu_.show(context, buildMenu(languageOf(*entry), SettingsFile::read(services_->settingsFile)));
}

void TalvornEngine::menuChosen(fcitx::InputContext* context, const std::string& name,
                               bool checked) {
    if (!context) return;
    const fcitx::InputMethodEntry* entry = instance_->inputMethodEntry(context);
    if (!entry || entry->addon() != kAddonName) return;
    MenuChoice choice = menuChoice(name, checked);
    // The word under way ends under the settings it was typed with, before one of them changes.
    sessionOf(*context, *entry).finishWord();
    switch (choice.action) {
        case MenuChoice::Action::ChangeSetting:
            changeSetting(choice);
            break;
        case MenuChoice::Action::ShowKeyboard:
        case MenuChoice::Action::ShowHelp:
            openHelpFile(languageOf(*entry), choice.action);
            break;
        case MenuChoice::Action::None:
            break;
    }
    // Shown again after every choice, so the check marks follow what the file holds, even when a
    // change could not be made.
    showMenu(*context);
}

void TalvornEngine::changeSetting(const MenuChoice& choice) {
    std::string problem;
    // Without "desktop::" the name would find this method instead of the free function.
    if (!desktop::changeSetting(services_->keyboard, services_->settingsFile, choice, problem))
        FCITX_WARN() << "Talvorn: " << problem;
}

// The picture or page is opened by the desktop's viewer; the path is one
// argument, never read by a shell.
void TalvornEngine::openHelpFile(const std::u16string& language, MenuChoice::Action action) {
    fcitx::startProcess(
        {"xdg-open", openTarget(services_->keyboard, services_->layout, language, action)});
}

}  // namespace talvorn::desktop
