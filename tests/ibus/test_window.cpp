// A GTK 3 window for the IBus tests: a text view, an entry, and a plain
// widget that, like many terminals, tells the input method nothing about the
// text around the cursor. Commands on standard input, one a line, answers
// on standard output:
//   focus WIDGET             give WIDGET the keyboard focus; answers "ok"
//   text WIDGET              its text, with "\n" for line ends
//   preedit plain            the plain widget's preedit
//   clear WIDGET             empty it; answers "ok"
//   where view OFFSET        the screen position "X Y" of the middle of that character
//   caret view OFFSET        the screen position "X Y" where a click puts the caret
//                            just before that character (OFFSET may be the length)
//   password entry           make the entry a password field; answers "ok"
// WIDGET is view, entry or plain. "ready" is printed once the window is shown.
// The window's title is the first argument, "Talvorn IBus Test" without one.
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

GtkWidget* window;
GtkWidget* view;
GtkWidget* entry;
GtkWidget* plain;

struct PlainText {
    GtkIMContext* im = nullptr;
    std::string text;
    std::string preedit;
} plainText;

void answer(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

std::string viewText() {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string result = text;
    g_free(text);
    return result;
}

// The plain widget: committed text is appended, keys the input method passes
// are typed as themselves, Backspace deletes the last character.
void plainCommit(GtkIMContext*, const gchar* text, gpointer) {
    plainText.text += text;
    gtk_widget_queue_draw(plain);
}

void plainPreeditChanged(GtkIMContext* im, gpointer) {
    gchar* text = nullptr;
    gtk_im_context_get_preedit_string(im, &text, nullptr, nullptr);
    plainText.preedit = text ? text : "";
    g_free(text);
    gtk_widget_queue_draw(plain);
}

gboolean plainKey(GtkWidget*, GdkEventKey* event, gpointer) {
    if (gtk_im_context_filter_keypress(plainText.im, event)) return TRUE;
    if (event->type != GDK_KEY_PRESS) return FALSE;
    if (event->keyval == GDK_KEY_BackSpace) {
        if (!plainText.text.empty()) {
            gchar* last = g_utf8_find_prev_char(plainText.text.c_str(),
                                                plainText.text.c_str() + plainText.text.size());
            plainText.text.resize(size_t(last - plainText.text.c_str()));
        }
    } else if (event->keyval == GDK_KEY_Return) {
        plainText.text += "\n";
    } else if (gunichar c = gdk_keyval_to_unicode(event->keyval);
               c >= 32 && !(event->state & GDK_CONTROL_MASK)) {
        gchar utf8[8] = {};
        g_unichar_to_utf8(c, utf8);
        plainText.text += utf8;
    } else {
        return FALSE;
    }
    gtk_widget_queue_draw(plain);
    return TRUE;
}

gboolean plainDraw(GtkWidget* widget, cairo_t* cairo, gpointer) {
    PangoLayout* layout = gtk_widget_create_pango_layout(
        widget, (plainText.text + "[" + plainText.preedit + "]").c_str());
    cairo_move_to(cairo, 4, 4);
    pango_cairo_show_layout(cairo, layout);
    g_object_unref(layout);
    return FALSE;
}

void plainFocus(bool in) {
    if (in)
        gtk_im_context_focus_in(plainText.im);
    else
        gtk_im_context_focus_out(plainText.im);
}

GtkWidget* makePlain() {
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(area, TRUE);
    gtk_widget_set_size_request(area, 600, 60);
    gtk_widget_add_events(area, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
    plainText.im = gtk_im_multicontext_new();
    g_signal_connect(plainText.im, "commit", G_CALLBACK(plainCommit), nullptr);
    g_signal_connect(plainText.im, "preedit-changed", G_CALLBACK(plainPreeditChanged), nullptr);
    g_signal_connect(area, "key-press-event", G_CALLBACK(plainKey), nullptr);
    g_signal_connect(area, "key-release-event", G_CALLBACK(plainKey), nullptr);
    g_signal_connect(area, "draw", G_CALLBACK(plainDraw), nullptr);
    g_signal_connect(area, "realize", G_CALLBACK(+[](GtkWidget* w, gpointer) {
                         gtk_im_context_set_client_window(plainText.im, gtk_widget_get_window(w));
                     }),
                     nullptr);
    g_signal_connect(area, "focus-in-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                         plainFocus(true);
                         return FALSE;
                     }),
                     nullptr);
    g_signal_connect(area, "focus-out-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                         plainFocus(false);
                         return FALSE;
                     }),
                     nullptr);
    return area;
}

GtkWidget* widgetNamed(const std::string& name) {
    if (name == "view") return view;
    if (name == "entry") return entry;
    if (name == "plain") return plain;
    return nullptr;
}

// The middle of the character at this offset, or just inside its leading edge.
std::string where(int offset, bool middle) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    GtkTextIter iter;
    gtk_text_buffer_get_iter_at_offset(buffer, &iter, offset);
    GdkRectangle rectangle;
    gtk_text_view_get_iter_location(GTK_TEXT_VIEW(view), &iter, &rectangle);
    int x = 0, y = 0, originX = 0, originY = 0;
    gtk_text_view_buffer_to_window_coords(GTK_TEXT_VIEW(view), GTK_TEXT_WINDOW_WIDGET,
                                          rectangle.x + (middle ? rectangle.width / 2 : 1),
                                          rectangle.y + rectangle.height / 2, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(view), &originX, &originY);
    GtkAllocation allocation;
    gtk_widget_get_allocation(view, &allocation);
    if (!gtk_widget_get_has_window(view)) {
        x += allocation.x;
        y += allocation.y;
    }
    return std::to_string(originX + x) + " " + std::to_string(originY + y);
}

void command(const std::string& line) {
    size_t space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    std::string argument = rest.substr(0, rest.find(' '));
    GtkWidget* widget = widgetNamed(argument);
    if (verb == "focus" && widget) {
        gtk_widget_grab_focus(widget);
        answer("ok");
    } else if (verb == "text" && widget) {
        answer(escaped(widget == view    ? viewText()
                       : widget == entry ? gtk_entry_get_text(GTK_ENTRY(entry))
                                         : plainText.text));
    } else if (verb == "preedit") {
        answer(escaped(plainText.preedit));
    } else if (verb == "clear" && widget) {
        if (widget == view)
            gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), "", -1);
        else if (widget == entry)
            gtk_entry_set_text(GTK_ENTRY(entry), "");
        else
            plainText.text.clear(), gtk_widget_queue_draw(plain);
        answer("ok");
    } else if (verb == "where" || verb == "caret") {
        answer(where(std::stoi(rest.substr(rest.find(' ') + 1)), verb == "where"));
    } else if (verb == "password") {
        gtk_entry_set_input_purpose(GTK_ENTRY(entry), GTK_INPUT_PURPOSE_PASSWORD);
        gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
        answer("ok");
    } else {
        answer("error: " + line);
    }
}

gboolean onInput(GIOChannel* channel, GIOCondition, gpointer) {
    gchar* line = nullptr;
    gsize length = 0;
    if (g_io_channel_read_line(channel, &line, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        gtk_main_quit();
        return FALSE;
    }
    std::string text(line, length);
    g_free(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    command(text);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), argc > 1 ? argv[1] : "Talvorn IBus Test");
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 400);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    view = gtk_text_view_new();
    gtk_widget_set_size_request(view, 600, 200);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans 16");
    gtk_widget_override_font(view, font);
    pango_font_description_free(font);
    entry = gtk_entry_new();
    plain = makePlain();
    gtk_box_pack_start(GTK_BOX(box), view, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), entry, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), plain, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);

    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP), onInput, nullptr);
    g_signal_connect(window, "map-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                         answer("ready");
                         return FALSE;
                     }),
                     nullptr);
    gtk_main();
    return 0;
}
