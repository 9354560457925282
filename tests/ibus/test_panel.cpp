// Stands in for the desktop's IBus panel in the tests: it shows no menu, but
// reports the input method's properties and activates them as a click would.
// Commands on standard input, one a line:
//   properties            every property, one a line: name, type, state, label
//                         (tab-separated; items of a submenu indented by two spaces),
//                         then "end"
//   activate NAME STATE   activates the property (STATE 1 checked, 0 not); answers "ok"
// "ready" is printed once it owns the panel's name.
#include <ibus.h>

#include <cstdio>
#include <string>

namespace {

IBusPanelService* panel;
IBusPropList* properties;

void answer(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void print(IBusPropList* list, const std::string& indent) {
    for (guint i = 0; list && i < list->properties->len; ++i) {
        IBusProperty* property = ibus_prop_list_get(list, i);
        IBusText* label = ibus_property_get_label(property);
        answer(indent + ibus_property_get_key(property) + "\t" +
               std::to_string(ibus_property_get_prop_type(property)) + "\t" +
               std::to_string(ibus_property_get_state(property)) + "\t" +
               (label ? ibus_text_get_text(label) : ""));
        print(ibus_property_get_sub_props(property), indent + "  ");
    }
}

void registered(IBusPanelService*, IBusPropList* list, gpointer) {
    if (properties) g_object_unref(properties);
    properties = IBUS_PROP_LIST(g_object_ref(list));
}

gboolean onInput(GIOChannel* channel, GIOCondition, gpointer) {
    gchar* line = nullptr;
    gsize length = 0;
    if (g_io_channel_read_line(channel, &line, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        ibus_quit();
        return FALSE;
    }
    std::string text(line, length);
    g_free(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text == "properties") {
        print(properties, "");
        answer("end");
    } else if (text.rfind("activate ", 0) == 0 && text.rfind(' ') > 9) {
        size_t space = text.rfind(' ');
        std::string name = text.substr(9, space - 9);
        ibus_panel_service_property_activate(panel, name.c_str(),
                                             guint(std::stoul(text.substr(space + 1))));
        answer("ok");
    } else {
        answer("error: " + text);
    }
    return TRUE;
}

}  // namespace

int main() {
    ibus_init();
    IBusBus* bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "talvorn_ibus_test_panel: no IBus daemon\n");
        return 1;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(+[](IBusBus*, gpointer) { ibus_quit(); }),
                     nullptr);
    panel = ibus_panel_service_new(ibus_bus_get_connection(bus));
    g_signal_connect(panel, "register-properties", G_CALLBACK(registered), nullptr);
    ibus_bus_request_name(bus, IBUS_SERVICE_PANEL, IBUS_BUS_NAME_FLAG_REPLACE_EXISTING);
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP), onInput, nullptr);
    answer("ready");
    ibus_main();
    return 0;
}
