/*
 * Lays the window's keys out once in pixels of the composed picture, then answers where a key is
 * drawn, which key a point hits and what it types. Hit testing and the placing of the picture's
 * bands both go through KeyboardDrawing::toClient, so the two agree when the drawing is scaled.
 */
#include "onscreen_keyboard.h"

#include <algorithm>
#include <cstdint>

namespace talvorn {

namespace {

struct CommandKey {
    KeyAction action;
    char16_t code;
    int quarters;  // width in quarters of a key with its gap
};
// Shift at the left as on a keyboard, Space under the letters, then Backspace and Enter.
constexpr CommandKey kCommandKeys[] = {{KeyAction::Shift, kShiftKeyCode, 10},
                                       {KeyAction::Space, u' ', 28},
                                       {KeyAction::Backspace, u'\b', 9},
                                       {KeyAction::Enter, u'\r', 7}};
// The widths add up to 10 + 28 + 9 + 7 = 54 quarters, the right end of the picture's second row:
// indent 2 and 13 keys of 4.
static_assert(std::size(kCommandKeys) == kCommandKeyCount);

// For Space, 10 quarters in and 28 wide, with a pitch of 60: left is 14 + 150 = 164, width 420 - 4
// = 416, right 580.
PixelRect keyRect(int leftQuarters, int top, int widthQuarters) {
    const int left = kPictureMargin + leftQuarters * kPictureKeyPitch / 4;
    const int width = widthQuarters * kPictureKeyPitch / 4 - kPictureKeyGap;
    return {left, top, left + width, top + kPictureKeySize};
}

std::array<OnScreenKey, kOnScreenKeyCount> buildKeys() {
    std::array<OnScreenKey, kOnScreenKeyCount> keys{};
    std::size_t next = 0;
    int top = kPictureTitleHeight;
    for (const PictureKeyRow& row : kPictureKeyRows) {
        for (std::size_t column = 0; column < row.plain.size(); ++column) {
            const int left = row.indentQuarters + static_cast<int>(column) * 4;
            keys[next++] = {KeyAction::Character, row.plain[column], row.shifted[column],
                            keyRect(left, top, 4)};
        }
        top += kPictureKeyPitch;
    }
    int left = 0;
    for (const CommandKey& command : kCommandKeys) {
        // The code goes in twice, so a latched Shift changes nothing here.
        keys[next++] = {command.action, command.code, command.code,
                        keyRect(left, kPictureKeysBottom, command.quarters)};
        left += command.quarters;
    }
    return keys;
}

bool contains(const PixelRect& rect, PixelPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// Multiplies in 64 bits before dividing, so large sizes do not overflow; a zero `from` divides by
// 1.
int scale(int value, int to, int from) {
    return static_cast<int>(static_cast<int64_t>(value) * to / std::max(from, 1));
}

}  // namespace

const std::array<OnScreenKey, kOnScreenKeyCount>& onScreenKeys() {
    static const std::array<OnScreenKey, kOnScreenKeyCount> keys = buildKeys();
    return keys;
}

// Compares the plain character only: u'q' is found, u'Q' gives null.
const OnScreenKey* findOnScreenKey(char16_t plainOrCode) {
    const auto& keys = onScreenKeys();
    const auto found = std::find_if(
        keys.begin(), keys.end(), [&](const OnScreenKey& key) { return key.plain == plainOrCode; });
    return found == keys.end() ? nullptr : &*found;
}

PixelSize composedSize(PixelSize picture) {
    return {picture.width, picture.height + kCommandRowHeight};
}

// Scales each edge by itself, so rectangles that share an edge in the composed picture still meet
// after rounding.
PixelRect KeyboardDrawing::toClient(PixelRect rect) const {
    return {kPictureLeft + scale(rect.left, drawing.width, composed.width),
            kPictureTop + scale(rect.top, drawing.height, composed.height),
            kPictureLeft + scale(rect.right, drawing.width, composed.width),
            kPictureTop + scale(rect.bottom, drawing.height, composed.height)};
}

const OnScreenKey* KeyboardDrawing::keyAt(PixelPoint client) const {
    for (const OnScreenKey& key : onScreenKeys())
        if (contains(toClient(key.rect), client)) return &key;
    return nullptr;
}

std::array<PictureBand, 2> pictureBands(const KeyboardDrawing& drawing, int pictureHeight) {
    // A picture 300 high splits at 280: its rows 280 to 300 go to 340 to 360 of the composed
    // picture. One of 280 or less gets an empty lower band.
    const int split = std::min(kPictureKeysBottom, pictureHeight);
    const int right = drawing.composed.width;
    return {PictureBand{0, split, drawing.toClient({0, 0, right, split})},
            PictureBand{split, pictureHeight,
                        drawing.toClient({0, split + kCommandRowHeight, right,
                                          pictureHeight + kCommandRowHeight})}};
}

std::optional<char16_t> ShiftLatch::click(const OnScreenKey& key) {
    if (key.action == KeyAction::Shift) {
        latched_ = !latched_;
        return std::nullopt;
    }
    const char16_t typed = latched_ ? key.shifted : key.plain;
    // Shift, q, q types Q, then q.
    latched_ = false;
    return typed;
}

}  // namespace talvorn
