/*
 * Works out sizes, positions and file names for the keyboard help window from its arguments alone,
 * without calling the window system. A picture's size becomes a drawing size, then an outer window
 * size, then a corner inside the work area; a remembered place ends in the same clamping step.
 * Names supplied by keyboards are checked before they are joined to a folder.
 */
#include "keyboard_window.h"

#include <algorithm>
#include <cstdint>

namespace talvorn {

namespace {

// The page becomes part of the viewer's command line, so quotes and control characters are
// refused. An empty page passes, and helpParameter then adds no page.
bool isHelpPageSafe(std::u16string_view page) {
    return std::none_of(page.begin(), page.end(),
                        [](char16_t unit) { return unit < 0x20 || unit == u'"'; });
}

std::u16string helpFile(const std::filesystem::path& exeFolder, std::u16string_view name) {
    return (exeFolder / "help" / std::filesystem::path(name)).u16string();
}

}  // namespace

PixelSize drawingSize(PixelSize picture) {
    return {std::max(picture.width, kSmallestDrawing.width),
            std::max(picture.height, kSmallestDrawing.height)};
}

PixelSize windowSize(PixelSize frame, PixelSize drawing) {
    return {frame.width + drawing.width + kPictureMargins.width,
            frame.height + drawing.height + kPictureMargins.height};
}

PixelPoint windowPosition(PixelPoint topLeft, PixelSize size, PixelRect workArea,
                          bool firstPicture) {
    const auto place = [](int start, int length, int low, int high, bool centre) {
        if (centre) start = low + (high - low - length) / 2;
        // The lower bound is applied last, so a window too long for the area keeps its top-left
        // edge visible: length 2000 in 0 to 1920 gives -80, then 0.
        return std::max(std::min(start, high - length), low);
    };
    return {place(topLeft.x, size.width, workArea.left, workArea.right, firstPicture),
            place(topLeft.y, size.height, workArea.top, workArea.bottom, firstPicture)};
}

PixelSize drawingRoom(PixelSize workArea, PixelSize frame) {
    return {workArea.width - frame.width - kPictureMargins.width,
            workArea.height - frame.height - kPictureMargins.height};
}

PixelSize fittedDrawingSize(PixelSize picture, PixelSize room) {
    const PixelSize drawing = drawingSize(picture);
    if (drawing.width <= room.width && drawing.height <= room.height) return drawing;
    // Scales the picture itself, not the stretched drawing: 400 by 200 in a room of 500 by 400
    // misses the minimum width of 545 and becomes 500 by 250.
    return proportionalFit(picture, room);
}

PixelSize proportionalFit(PixelSize size, PixelSize room) {
    // Sides below 1 count as 1, which keeps the divisions valid even when the frame leaves no
    // room; 64 bits hold the products.
    const int64_t width = std::max(size.width, 1);
    const int64_t height = std::max(size.height, 1);
    const int64_t roomWidth = std::max(room.width, 1);
    const int64_t roomHeight = std::max(room.height, 1);
    // The side that meets the room first sets the scale.
    if (roomWidth * height <= roomHeight * width)
        return {static_cast<int>(roomWidth),
                static_cast<int>(std::max<int64_t>(height * roomWidth / width, 1))};
    return {static_cast<int>(std::max<int64_t>(width * roomHeight / height, 1)),
            static_cast<int>(roomHeight)};
}

std::optional<PixelRect> restoredPlace(const WindowPlace& saved,
                                       const std::vector<PixelRect>& workAreas) {
    // Saved numbers may be extreme, so the sums are made in 64 bits.
    const int64_t left = saved.left;
    const int64_t top = saved.top;
    const int64_t right = left + std::max(saved.width, kSmallestKeyboardWindow.width);
    // The first area that shows enough of the top edge wins, not the one with the largest overlap.
    // In 0 to 1920, a window 500 wide at left 1850 shows 70 pixels and is moved to 1420; at 1900
    // it shows 20 and is passed over.
    for (const PixelRect& area : workAreas) {
        const int64_t visible =
            std::min<int64_t>(right, area.right) - std::max<int64_t>(left, area.left);
        const bool topOnScreen = top >= area.top && top + kVisibleTopEdge.height <= area.bottom;
        if (visible < kVisibleTopEdge.width || !topOnScreen) continue;
        // The upper limits are raised to the smallest window size because std::clamp needs its low
        // bound not above its high one.
        const PixelSize size{
            std::clamp(saved.width, kSmallestKeyboardWindow.width,
                       std::max(area.right - area.left, kSmallestKeyboardWindow.width)),
            std::clamp(saved.height, kSmallestKeyboardWindow.height,
                       std::max(area.bottom - area.top, kSmallestKeyboardWindow.height))};
        const PixelPoint corner = windowPosition({saved.left, saved.top}, size, area, false);
        return PixelRect{corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    return std::nullopt;
}

bool isPlainFileName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    // Joining an absolute path would discard the folder before it, hence separators and the colon
    // are among the refused characters.
    constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
    return std::none_of(name.begin(), name.end(), [&](char16_t unit) {
        return unit < 0x20 || kForbidden.find(unit) != std::u16string_view::npos;
    });
}

std::optional<std::filesystem::path> picturePath(const std::filesystem::path& exeFolder,
                                                 Keyboard& keyboard) {
    const std::u16string name = keyboard.getHelpImage();
    if (!isPlainFileName(name)) return std::nullopt;
    return exeFolder / "img" / std::filesystem::path(name);
}

std::optional<std::u16string> helpParameter(const std::filesystem::path& exeFolder,
                                            const KeyboardManager& keyboards) {
    Keyboard& current = keyboards.currentKeyboard();
    const std::u16string currentHelp = current.getHelp();
    if (!currentHelp.empty()) {
        const std::u16string page = current.getHelpPage();
        // An unusable name or page ends the search here; the fallback serves only a keyboard with
        // no help file.
        if (!isPlainFileName(currentHelp) || !isHelpPageSafe(page)) return std::nullopt;
        std::u16string parameter = helpFile(exeFolder, currentHelp);
        if (!page.empty()) parameter += u"::/" + page;
        return parameter;
    }
    std::u16string fallback = keyboards.lastKeyboard().getHelp();
    if (fallback.empty() && keyboards.firstPluginKeyboard() != nullptr)
        fallback = keyboards.firstPluginKeyboard()->getHelp();
    // Also catches the case where no keyboard named a file, since an empty name is not plain.
    if (!isPlainFileName(fallback)) return std::nullopt;
    return helpFile(exeFolder, fallback);
}

bool storeHideKeyboard(TalvornIMESettings& settings, bool hide) {
    // The setting keeps its new value in memory even when saving fails; the result tells the
    // caller.
    settings.HideKeyboard = hide;
    return settings.save();
}

}  // namespace talvorn
