// The keyboard help window and the detailed help as values: where the picture lies, how large
// it is drawn and how large the window becomes, and which help file and page to open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard.h"
#include "keyboard_manager.h"
#include "talvorn_ime_settings.h"

namespace talvorn {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The picture's top-left corner in the client area, below the button row.
inline constexpr int kPictureLeft = 10;
inline constexpr int kPictureTop = 40;
inline constexpr PixelSize kSmallestDrawing{545, 210};
// Client room around the picture: 10 + 10 across, 40 + 10 down.
inline constexpr PixelSize kPictureMargins{20, 50};
inline constexpr int kHimetricPerInch = 2540;

// A picture is drawn at its own size, stretched to at least kSmallestDrawing.
PixelSize drawingSize(PixelSize picture);
// The window's outer size for a drawing, given what the frame adds to the client area.
PixelSize windowSize(PixelSize frame, PixelSize drawing);
// The largest drawing whose window fits a work area of that size.
PixelSize drawingRoom(PixelSize workArea, PixelSize frame);
// The drawing of a picture that has to fit the room: drawingSize when that fits, otherwise
// the picture scaled down with its proportions kept, as large as the room allows.
PixelSize fittedDrawingSize(PixelSize picture, PixelSize room);
// The largest size with the proportions of `size` that fits the room (at least 1 by 1).
PixelSize proportionalFit(PixelSize size, PixelSize room);

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the resized window goes. Its first picture centres it in the work area, as the
// window was centred for its empty size; later pictures keep its top-left corner. Either way
// it is moved back as far as needed to stay within the work area, top-left first.
PixelPoint windowPosition(PixelPoint topLeft, PixelSize size, PixelRect workArea,
                          bool firstPicture);

// The smallest outer size the user can give the window.
inline constexpr PixelSize kSmallestKeyboardWindow{240, 160};
// How much of the window's top edge, where it is dragged, must lie on a screen.
inline constexpr PixelSize kVisibleTopEdge{64, 24};

// The place the window was left at, when enough of its top edge lies on one of the screens'
// work areas: its size cut to that work area, moved inside it. Nothing when it lies on no
// screen (a monitor was removed): the window then takes its default place.
std::optional<PixelRect> restoredPlace(const WindowPlace& saved,
                                       const std::vector<PixelRect>& workAreas);

// A name a keyboard gives for a file of the folders img and help: a plain file name, so that
// no keyboard can point the program at a file elsewhere.
bool isPlainFileName(std::u16string_view name);

// exeFolder/img/<getHelpImage>; nothing for a name that is not a plain file name.
std::optional<std::filesystem::path> picturePath(const std::filesystem::path& exeFolder,
                                                 Keyboard& keyboard);

// The parameter of the help viewer: exeFolder/help/<getHelp>, followed by "::/" and
// getHelpPage when the current keyboard has a help file. The built-in keyboard has none, so
// the last keyboard's or else the first plug-in keyboard's file opens at its start page.
// Nothing when no keyboard names a usable help file.
std::optional<std::u16string> helpParameter(const std::filesystem::path& exeFolder,
                                            const KeyboardManager& keyboards);

// The check box of the window: HideKeyboard changes and the file is written at once.
bool storeHideKeyboard(TalvornIMESettings& settings, bool hide);

}  // namespace talvorn
