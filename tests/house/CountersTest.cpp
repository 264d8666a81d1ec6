// The book and key counters: the count written out each frame, and the sign for the eighth book
// put up once, sinking.
#include "day/TextInactivate.h"
#include "house/CountBooks.h"
#include "house/CountKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace wendra {
namespace {

class Counters : public testing::WorldFixture {};

TEST_F(Counters, TheEighthBookPutsUpTheSignOnce) {
    GameObject& holder = make("Books");
    Text& text = add<Text>(make("BookText"));
    GameObject& sign = make("AllBooks");
    TextInactivate& sinking = add<TextInactivate>(sign);
    sign.setActive(false);
    CountBooks& count = add<CountBooks>(holder);
    count.bookText = &text;
    count.allaBooksSkylt = &sinking;
    frames(1);
    EXPECT_EQ(text.text, "0 / 8");
    for (int i = 0; i < 7; ++i)
        count.countUpBooks();
    frames(1);
    EXPECT_EQ(text.text, "7 / 8");
    EXPECT_FALSE(sign.activeSelf());
    count.countUpBooks();
    frames(1);
    EXPECT_EQ(text.text, "8 / 8");
    EXPECT_TRUE(count.findAllBooks);
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_TRUE(sinking.travelDown);
    // Hidden again by its own countdown, it is not put up a second time.
    sign.setActive(false);
    frames(1);
    EXPECT_FALSE(sign.activeSelf());
}

TEST_F(Counters, KeysCountUpAndDown) {
    Text& text = add<Text>(make("KeyCounter"));
    CountKeys& count = add<CountKeys>(make("Keys"));
    count.keyCounterParent = &text;
    count.countUpkeys();
    count.countUpkeys();
    count.countDownkeys();
    frames(1);
    EXPECT_EQ(text.text, "1");
}

} // namespace
} // namespace wendra
