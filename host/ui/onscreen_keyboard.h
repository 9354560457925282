// The keyboard window as a keyboard: its keys over the picture, the row of Shift, Space,
// Backspace and Enter that the window adds below the picture's keys, where each key lies in
// the window, and what a click on one types.
#pragma once

#include <array>
#include <optional>

#include "keyboard_window.h"
#include "picture_layout.h"

namespace talvorn {

enum class KeyAction { Character, Shift, Space, Backspace, Enter };

// One key in pixels of the composed picture: the picture with the command row inserted below
// its keys.
struct OnScreenKey {
    KeyAction action = KeyAction::Character;
    char16_t plain = 0;    // what it types alone (Space, Backspace, Enter: their characters)
    char16_t shifted = 0;  // and with Shift
    PixelRect rect;
};

inline constexpr int kPictureKeyPitch = kPictureKeySize + kPictureKeyGap;
// The picture's keys end here; the command row is inserted at this height.
inline constexpr int kPictureKeysBottom =
    kPictureTitleHeight + static_cast<int>(std::size(kPictureKeyRows)) * kPictureKeyPitch;
inline constexpr int kCommandRowHeight = kPictureKeyPitch;
// Shift, Space, Backspace and Enter.
inline constexpr std::size_t kCommandKeyCount = 4;

constexpr std::size_t pictureKeyCount() {
    std::size_t count = 0;
    for (const PictureKeyRow& row : kPictureKeyRows) count += row.plain.size();
    return count;
}
constexpr bool everyKeyHasItsShiftedCharacter() {
    for (const PictureKeyRow& row : kPictureKeyRows)
        if (row.plain.size() != row.shifted.size()) return false;
    return true;
}
static_assert(everyKeyHasItsShiftedCharacter());
inline constexpr std::size_t kOnScreenKeyCount = pictureKeyCount() + kCommandKeyCount;

// The identity of a key for whoever asks where it is: its plain character, and these for the
// keys without one.
inline constexpr char16_t kShiftKeyCode = 0x10;

const std::array<OnScreenKey, kOnScreenKeyCount>& onScreenKeys();
const OnScreenKey* findOnScreenKey(char16_t plainOrCode);

// The picture with the command row: as wide, one row taller.
PixelSize composedSize(PixelSize picture);

// Where the composed picture of that size is drawn in the client area: at the picture's
// corner, scaled to `drawing`.
struct KeyboardDrawing {
    PixelSize composed;
    PixelSize drawing;

    // A rectangle of the composed picture in client pixels.
    PixelRect toClient(PixelRect composedRect) const;
    // The key under a client point, or null.
    const OnScreenKey* keyAt(PixelPoint client) const;
};

// A part of the picture and where it goes in the client area: the picture's keys above the
// command row and the rest below it.
struct PictureBand {
    int pictureTop = 0;
    int pictureBottom = 0;
    PixelRect client;
};
std::array<PictureBand, 2> pictureBands(const KeyboardDrawing& drawing, int pictureHeight);

// Shift latches for the next key; a second click on Shift releases it.
class ShiftLatch {
  public:
    // The character a click types, or nothing (Shift itself).
    std::optional<char16_t> click(const OnScreenKey& key);
    bool latched() const { return latched_; }

  private:
    bool latched_ = false;
};

}  // namespace talvorn
