#include "engine_ibus.h"

#include <memory>

#include "component_file.h"
#include "input_session.h"
#include "menu_actions.h"
#include "settings_menu.h"
#include "utf.h"

namespace talvorn::desktop {

namespace {

EngineServices* services = nullptr;

IBusText* ibusText(const std::u16string& text) {
    return ibus_text_new_from_string(toUtf8(text).c_str());
}

// The client side of a session: what IBus passes on to the application.
class IBusClient : public Client {
  public:
    explicit IBusClient(IBusEngine* engine) : engine_(engine) {}

    // The text is the client's last report, kept here: asking IBus for it
    // again would ask the client again, at every key.
    bool supportsSurroundingText() const override {
        return (engine_->client_capabilities & IBUS_CAP_SURROUNDING_TEXT) != 0;
    }
    SurroundingText surroundingText() const override { return report_; }
    void noteReport(IBusText* text, guint cursor, guint anchor) {
        report_ = {fromUtf8(text ? ibus_text_get_text(text) : ""), int(cursor), int(anchor)};
    }
    void forgetReport() { report_ = {}; }
    void deleteBeforeCursor(int characters) override {
        ibus_engine_delete_surrounding_text(engine_, -characters, guint(characters));
    }
    void commit(const std::u16string& text) override {
        ibus_engine_commit_text(engine_, ibusText(text));
    }
    void showPreedit(const std::u16string& text) override {
        IBusText* preedit = ibusText(text);
        guint length = ibus_text_get_length(preedit);
        ibus_text_append_attribute(preedit, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0,
                                   gint(length));
        ibus_engine_update_preedit_text_with_mode(
            engine_, preedit, length, !text.empty(),
            committedByClient() ? IBUS_ENGINE_PREEDIT_CLEAR : IBUS_ENGINE_PREEDIT_COMMIT);
    }

  private:
    // In commit mode the daemon commits a shown preedit on a reset and on focus
    // out, unless the client told it that it commits the preedit itself (GTK's
    // module, which does so in that mode only). Qt's module commits it itself
    // before it resets (on a click inside the text, on a change of widget)
    // without telling: in commit mode the word would come twice, the second
    // time into the widget that has the focus now. It is the client that asks
    // for the surrounding text without asking for keys to be processed
    // synchronously.
    bool committedByClient() const {
        guint capabilities = engine_->client_capabilities;
        return (capabilities & IBUS_CAP_SURROUNDING_TEXT) &&
               !(capabilities & IBUS_CAP_SYNC_PROCESS_KEY);
    }

    IBusEngine* engine_;
    SurroundingText report_;
};

struct EngineState {
    EngineState(IBusEngine* engine, std::u16string language, Keyboard& keyboard)
        : client(engine), session(std::move(language), keyboard, client) {}
    IBusClient client;  // before the session, which keeps a reference to it
    InputSession session;
};

}  // namespace

void setEngineServices(EngineServices* shared) {
    services = shared;
}

}  // namespace talvorn::desktop

using namespace talvorn;
using namespace talvorn::desktop;

struct TalvornEngine {
    IBusEngine parent;
    EngineState* state;
};

struct TalvornEngineClass {
    IBusEngineClass parent;
};

G_DEFINE_TYPE(TalvornEngine, talvorn_engine, IBUS_TYPE_ENGINE)

namespace {

TalvornEngine* self(IBusEngine* engine) {
    return reinterpret_cast<TalvornEngine*>(engine);
}
InputSession& sessionOf(IBusEngine* engine) {
    return self(engine)->state->session;
}

IBusProperty* propertyOf(const MenuItem& item) {
    IBusPropType type = item.kind == MenuItem::Kind::Toggle    ? PROP_TYPE_TOGGLE
                        : item.kind == MenuItem::Kind::Radio   ? PROP_TYPE_RADIO
                        : item.kind == MenuItem::Kind::Submenu ? PROP_TYPE_MENU
                                                               : PROP_TYPE_NORMAL;
    IBusPropList* children = nullptr;
    if (!item.children.empty()) {
        children = ibus_prop_list_new();
        for (const MenuItem& child : item.children)
            ibus_prop_list_append(children, propertyOf(child));
    }
    return ibus_property_new(item.name.c_str(), type, ibus_text_new_from_string(item.label.c_str()),
                             nullptr, nullptr, TRUE, TRUE,
                             item.checked ? PROP_STATE_CHECKED : PROP_STATE_UNCHECKED, children);
}

void registerMenu(IBusEngine* engine) {
    IBusPropList* list = ibus_prop_list_new();
    SettingsFile settings = SettingsFile::read(services->settingsFile);
    for (const MenuItem& item : buildMenu(sessionOf(engine).language(), settings))
        ibus_prop_list_append(list, propertyOf(item));
    ibus_engine_register_properties(engine, list);
}

// Opens a picture or page with the desktop's viewer; the path or address is
// one argument, never read by a shell.
void openWithDesktop(const std::string& path) {
    gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(path.c_str()), nullptr};
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       &error)) {
        g_warning("cannot open %s: %s", path.c_str(), error->message);
        g_error_free(error);
    }
}

std::string fileToOpen(IBusEngine* engine, MenuChoice::Action action) {
    InputSession& session = sessionOf(engine);
    session.finishWord();
    return openTarget(services->keyboard, services->layout, session.language(), action);
}

void changeSetting(IBusEngine* engine, const MenuChoice& choice) {
    sessionOf(engine).finishWord();
    std::string problem;
    if (!talvorn::desktop::changeSetting(services->keyboard, services->settingsFile, choice,
                                         problem))
        g_warning("%s", problem.c_str());
}

void propertyActivate(IBusEngine* engine, const gchar* name, guint state) {
    MenuChoice choice = menuChoice(name ? name : "", state == PROP_STATE_CHECKED);
    switch (choice.action) {
        case MenuChoice::Action::ChangeSetting:
            changeSetting(engine, choice);
            break;
        case MenuChoice::Action::ShowKeyboard:
        case MenuChoice::Action::ShowHelp:
            openWithDesktop(fileToOpen(engine, choice.action));
            break;
        case MenuChoice::Action::None:
            break;
    }
    registerMenu(engine);
}

// Asking makes the client report its text whenever it changes (an empty
// field's never does). A client that cannot report it withdraws the
// capability instead.
void askForSurroundingText(IBusEngine* engine) {
    if (!(engine->client_capabilities & IBUS_CAP_SURROUNDING_TEXT)) return;
    IBusText* text = nullptr;
    guint cursor = 0, anchor = 0;
    ibus_engine_get_surrounding_text(engine, &text, &cursor, &anchor);
}

void setSurroundingText(IBusEngine* engine, IBusText* text, guint cursor, guint anchor) {
    IBUS_ENGINE_CLASS(talvorn_engine_parent_class)
        ->set_surrounding_text(engine, text, cursor, anchor);
    self(engine)->state->client.noteReport(text, cursor, anchor);
}

gboolean processKeyEvent(IBusEngine* engine, guint keyval, guint, guint state) {
    if (state & IBUS_RELEASE_MASK) return FALSE;
    KeyPress key;
    key.keyval = keyval;
    key.character = ibus_keyval_to_unicode(keyval);
    key.ctrl = (state & IBUS_CONTROL_MASK) != 0;
    key.alt = (state & IBUS_MOD1_MASK) != 0;
    key.super =
        (state & (IBUS_MOD4_MASK | IBUS_SUPER_MASK | IBUS_HYPER_MASK | IBUS_META_MASK)) != 0;
    return sessionOf(engine).keyPress(key) ? TRUE : FALSE;
}

void focusIn(IBusEngine* engine) {
    self(engine)->state->client.forgetReport();
    sessionOf(engine).focusIn();
    askForSurroundingText(engine);
    registerMenu(engine);
}

void setCapabilities(IBusEngine* engine, guint) {
    askForSurroundingText(engine);
}

void focusOut(IBusEngine* engine) {
    sessionOf(engine).focusOut();
}
void reset(IBusEngine* engine) {
    sessionOf(engine).clientReset();
}
void enable(IBusEngine* engine) {
    sessionOf(engine).focusIn();
    askForSurroundingText(engine);
}
void disable(IBusEngine* engine) {
    sessionOf(engine).finishWord();
}

void setContentType(IBusEngine* engine, guint purpose, guint) {
    sessionOf(engine).setPasswordField(purpose == IBUS_INPUT_PURPOSE_PASSWORD ||
                                       purpose == IBUS_INPUT_PURPOSE_PIN);
}

void constructed(GObject* object) {
    G_OBJECT_CLASS(talvorn_engine_parent_class)->constructed(object);
    IBusEngine* engine = IBUS_ENGINE(object);
    const gchar* name = ibus_engine_get_name(engine);
    std::u16string language = languageOfEngine(name ? name : "", services->languages);
    self(engine)->state = new EngineState(engine, language, services->keyboard);
}

}  // namespace

static void talvorn_engine_init(TalvornEngine* engine) {
    engine->state = nullptr;
}

static void talvorn_engine_finalize(GObject* object) {
    delete self(IBUS_ENGINE(object))->state;
    G_OBJECT_CLASS(talvorn_engine_parent_class)->finalize(object);
}

static void talvorn_engine_class_init(TalvornEngineClass* type) {
    GObjectClass* objectClass = G_OBJECT_CLASS(type);
    objectClass->constructed = constructed;
    objectClass->finalize = talvorn_engine_finalize;
    IBusEngineClass* engineClass = IBUS_ENGINE_CLASS(type);
    engineClass->process_key_event = processKeyEvent;
    engineClass->focus_in = focusIn;
    engineClass->focus_out = focusOut;
    engineClass->reset = reset;
    engineClass->enable = enable;
    engineClass->disable = disable;
    engineClass->set_content_type = setContentType;
    engineClass->property_activate = propertyActivate;
    engineClass->set_surrounding_text = setSurroundingText;
    engineClass->set_capabilities = setCapabilities;
}

GType talvorn::desktop::talvornEngineType() {
    return talvorn_engine_get_type();
}
