// What one text may cost: how many characters it draws at a size, and where it is cut.
#include "platform/desktop/TextLimits.h"

#include <gtest/gtest.h>
#include <string>

namespace wendra {
namespace {

TEST(TextLimits, FewerCharactersAtLargerSizesAndNoSizeBeyondTheLargest) {
    struct Case {
        int size;
        std::size_t characters;
    };
    for (Case c : {Case{1, 2000}, Case{0, 2000}, Case{-5, 2000}, Case{14, 2000}, Case{45, 2000},
                   Case{64, 1024}, Case{104, 387}, Case{256, 64}, Case{257, 64}, Case{100000, 64}})
        EXPECT_EQ(TextLimits::characters(c.size), c.characters) << "at size " << c.size;
}

TEST(TextLimits, ATextIsCutAfterItsLastWholeCharacterWithinTheBound) {
    const std::string title = "The sixth day";
    EXPECT_EQ(TextLimits::cut(title, 104), title) << "within the bound: the text itself";
    const std::string ascii(200000, 'x');
    EXPECT_EQ(TextLimits::cut(ascii, 14).size(), 2000u);
    EXPECT_EQ(TextLimits::cut(ascii, 256).size(), 64u);
    // Two bytes a character: 2000 of them are 4000 bytes, and the cut never halves one.
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(TextLimits::cut(accents, 14), accents.substr(0, 4000));
    // A four-byte character straddling the bound is left out whole.
    const std::string tail = std::string(63, 'x') + "\xF0\x9F\x95\xAF" + "x";
    EXPECT_EQ(TextLimits::cut(tail, 256), std::string(63, 'x') + "\xF0\x9F\x95\xAF");
    const std::string over = std::string(64, 'x') + "\xF0\x9F\x95\xAF";
    EXPECT_EQ(TextLimits::cut(over, 256), std::string(64, 'x'));
    // 2000 characters in more than 2000 bytes are all drawn.
    EXPECT_EQ(TextLimits::cut(accents.substr(0, 4000), 14).size(), 4000u);
}

} // namespace
} // namespace wendra
