// The fixed room of a key's text: 32 units fit, and a text that would not
// fit keeps its first 32 units whichever way it is written.
#include "key_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace talvorn {
namespace {

// Units 'A', 'B', ... so that a cut shows where it happened.
std::u16string unitsOf(size_t count, char16_t first = u'A') {
    std::u16string text;
    for (size_t i = 0; i < count; ++i) text.push_back(char16_t(first + i));
    return text;
}

// A text with room behind it that no write may reach.
struct GuardedText {
    KeyText text;
    char16_t guard[KeyText::kBlockUnits];
};

struct RoomCase {
    std::string name;
    std::function<void(KeyText&)> write;
    std::u16string expected;
};

void PrintTo(const RoomCase& row, std::ostream* out) {
    *out << row.name;
}

class KeyTextRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(KeyTextRoom, KeepsTheFirstThirtyTwoUnitsAndWritesNothingBeyond) {
    GuardedText guarded;
    std::fill(std::begin(guarded.guard), std::end(guarded.guard), u'#');
    GetParam().write(guarded.text);
    EXPECT_EQ(std::u16string(guarded.text.view()), GetParam().expected);
    EXPECT_EQ(std::u16string(guarded.guard, KeyText::kBlockUnits),
              std::u16string(KeyText::kBlockUnits, u'#'));
}

// An output as the compiled rules hold it: a block of readable units behind it.
const std::u16string kPaddedSource = unitsOf(2 * KeyText::kBlockUnits, u'a');

INSTANTIATE_TEST_SUITE_P(
    AtTheEdge, KeyTextRoom,
    ::testing::Values(
        RoomCase{"Assign32", [](KeyText& room) { room.assign(unitsOf(32)); }, unitsOf(32)},
        RoomCase{"Assign33", [](KeyText& room) { room.assign(unitsOf(33)); }, unitsOf(32)},
        RoomCase{"Append2To30",
                 [](KeyText& room) {
                     room = unitsOf(30);
                     room += u"yz";
                 },
                 unitsOf(30) + u"yz"},
        RoomCase{"Append3To30",
                 [](KeyText& room) {
                     room = unitsOf(30);
                     room += u"xyz";
                 },
                 unitsOf(30) + u"xy"},
        // A padded block that ends exactly at the room's end, and one that would pass it.
        RoomCase{"PaddedBlockTo24",
                 [](KeyText& room) {
                     room = unitsOf(24);
                     room.appendPadded(
                         std::u16string_view(kPaddedSource.data(), KeyText::kBlockUnits));
                 },
                 unitsOf(24) + kPaddedSource.substr(0, 8)},
        RoomCase{"PaddedBlockTo25",
                 [](KeyText& room) {
                     room = unitsOf(25);
                     room.appendPadded(
                         std::u16string_view(kPaddedSource.data(), KeyText::kBlockUnits));
                 },
                 unitsOf(25) + kPaddedSource.substr(0, 7)},
        RoomCase{"ShortPaddedTextTo31",
                 [](KeyText& room) {
                     room = unitsOf(31);
                     room.appendPadded(std::u16string_view(kPaddedSource.data(), 2));
                 },
                 unitsOf(31) + u"a"},
        RoomCase{"KeyTextOf8To24",
                 [](KeyText& room) {
                     room = unitsOf(24);
                     room += KeyText(kPaddedSource.substr(0, 8));
                 },
                 unitsOf(24) + kPaddedSource.substr(0, 8)},
        RoomCase{"KeyTextOf8To25",
                 [](KeyText& room) {
                     room = unitsOf(25);
                     room += KeyText(kPaddedSource.substr(0, 8));
                 },
                 unitsOf(25) + kPaddedSource.substr(0, 7)},
        RoomCase{"CopyOf32",
                 [](KeyText& room) {
                     const KeyText full(unitsOf(32));
                     room = full;
                 },
                 unitsOf(32)},
        RoomCase{"UnitsFromARangeOf33",
                 [](KeyText& room) {
                     const std::u16string units = unitsOf(33);
                     room.assign(units.begin(), units.end());
                 },
                 unitsOf(32)}),
    [](const ::testing::TestParamInfo<RoomCase>& row) { return row.param.name; });

}  // namespace
}  // namespace talvorn
