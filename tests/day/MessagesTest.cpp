// The house's small message and placement components: how long they show, where they sink, what
// they draw and when they go.
#include "DayFixture.h"
#include "day/RandomDunkPlace.h"
#include "day/RandomKeyPlace.h"
#include "day/RandomKofotPlace.h"
#include "day/TextInactivate.h"
#include "day/TextInactive2.h"
#include "day/WendraGoneText.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <set>

namespace wendra {
namespace {

// Short scripted runs check timed messages, sinking hints, random placements and removers by
// advancing a world frame by frame and reading its objects afterwards. Timed results are read on
// both sides of the expected moment, so an early end fails as surely as a late one. Tests that
// need many independent runs build a local world per run and make the fixture's world current
// again at the end. Faults are compared as whole text, so an unexpected extra report fails too.
class Messages : public testing::DayFixture {};

TEST_F(Messages, TheGoneMessageShowsForFiveSecondsEachTimeItIsRaised) {
    // The message object refers to itself by name, and its image starts disabled, so only the
    // component can be what switches it on.
    loadText(R"({"objects": [
      {"name": "Message", "components": {"Image": {"enabled": false},
                                         "WendraGoneText": {"text": "Message"}}}]})");
    auto& message = on<WendraGoneText>("Message");
    auto& image = on<Image>("Message");
    frames(10);
    EXPECT_FALSE(image.enabled()) << "nothing shows until raised";
    // Two rounds are needed because a timer left at its end value would cut the second showing
    // short.
    for (int time = 1; time <= 2; ++time) {
        message.textOnOff = true;
        frames(1);
        EXPECT_TRUE(image.enabled()) << "showing " << time;
        // One frame plus 4.9 seconds is still short of five; the further 0.2 seconds below carries
        // it past, to about 5.1.
        seconds(4.9);
        EXPECT_TRUE(image.enabled()) << "showing " << time;
        EXPECT_TRUE(message.textOnOff);
        seconds(0.2);
        EXPECT_FALSE(image.enabled()) << "showing " << time;
        EXPECT_FALSE(message.textOnOff);
        EXPECT_EQ(message.timer, 0) << "ready for the next time";
    }
}

// A hint of type T on an object at local height 20: it starts at its own height, sinks a
// thousandth a frame for three seconds, then hides back at that height, and a later showing
// does not sink it again.
template <class T> void sinksOnceThenHides(World& world, float height) {
    // The parent stands at height 100 so that local and world heights differ. A component that
    // wrote 14.15 as a world height would leave the hint at a local height of -85.85 and fail. The
    // hint's own 20 likewise differs from the expected height, so the move to it is seen.
    GameObject& parent = world.createObject("Panel");
    parent.transform().setPosition({0, 100, 0});
    GameObject& hint = world.createObject("Hint", &parent.transform());
    hint.transform().setLocalPosition({3, 20, 1});
    T& sink = hint.addComponent<T>();
    const double frame30 = 1.0 / 30;
    world.runFrames(1, frame30);
    EXPECT_TRUE(sink.travelDown) << T::kTypeName;
    EXPECT_NEAR(hint.transform().localPosition().y, height - 0.001f, 1e-5f) << T::kTypeName;
    // Thirty frames have now run in total, so 30 steps of 0.001 take 14.15 down to 14.12. The
    // timer counts down from 3, and one second leaves 2.
    world.runFrames(29, frame30); // one second at 30 frames a second
    EXPECT_NEAR(hint.transform().localPosition().y, height - 0.030f, 1e-4f)
        << T::kTypeName << " sinks by the frame, not by the second";
    EXPECT_EQ(hint.transform().localPosition().x, 3);
    EXPECT_EQ(hint.transform().localPosition().z, 1);
    EXPECT_NEAR(sink.timer, 2, 1e-4f) << T::kTypeName;
    // 30 + 59 = 89 frames is about 2.97 seconds; three more make 92, about 3.07. The end is
    // bracketed rather than hit exactly because the float timer gathers rounding errors.
    world.runFrames(59, frame30); // just under three seconds
    EXPECT_TRUE(hint.activeSelf()) << T::kTypeName;
    world.runFrames(3, frame30);
    EXPECT_FALSE(hint.activeSelf()) << T::kTypeName << " hides after three seconds";
    EXPECT_FALSE(sink.travelDown);
    EXPECT_EQ(sink.timer, 3);
    // Compared exactly: the height has to be set afresh, since adding the small steps back would
    // leave a rounding error.
    EXPECT_EQ(hint.transform().localPosition().y, height) << T::kTypeName;

    hint.setActive(true);
    // 200 frames are about 6.7 seconds, more than twice the time the first showing took to hide.
    world.runFrames(200, frame30);
    EXPECT_TRUE(hint.activeSelf()) << T::kTypeName << " only sinks on its first showing";
    EXPECT_EQ(hint.transform().localPosition().y, height) << T::kTypeName;
}

// Both hint types run through the same helper and differ only in their height. The first panel
// stays in the world while the second is tested.
TEST_F(Messages, SinkingHintsGoDownOnTheirFirstShowingThenHide) {
    sinksOnceThenHides<TextInactivate>(world, 14.15f);
    sinksOnceThenHides<TextInactive2>(world, 14.27f);
}

TEST_F(Messages, EachRandomPlacementShowsOneOfItsPlaces) {
    struct Case {
        const char* type;
        const char* prefix;
        int places;
    } cases[] = {{"RandomKeyPlace", "keyPlace", 3},
                 {"RandomKofotPlace", "kofotPlace", 3},
                 {"RandomDunkPlace", "dunkPlace", 4}};
    for (auto& c : cases) {
        std::set<int> drawn;
        // A fresh world per seed gives one independent draw each time. The seed is set before the
        // objects are added, so it governs the draw whether that happens on loading or in the
        // first frame.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            World w;
            prepare(w);
            w.random().setSeed(seed);
            std::string fields, objects;
            for (int i = 1; i <= c.places; ++i) {
                // Builds the references from the placer to its places; after two turns for keys
                // the text is "keyPlace1": "P1", "keyPlace2": "P2". The places start inactive, so
                // one found active was shown by the placer.
                fields += std::string(i > 1 ? ", " : "") + "\"" + c.prefix + std::to_string(i) + "\": \"P" +
                          std::to_string(i) + "\"";
                objects += ", {\"name\": \"P" + std::to_string(i) + "\", \"active\": false}";
            }
            w.scenes().addObjects(std::string(R"({"objects": [{"name": "Placer", "components": {")") +
                                      c.type + "\": {" + fields + "}}}" + objects + "]}",
                                  "places.json");
            w.runFrames(1, kFrame);
            // The three types are known here only by name, so the drawn number is read through the
            // described fields. The cast requires that field to be an int.
            Fields f;
            Component* placer = w.findByPath("Placer")->getComponent(c.type);
            placer->describe(f);
            const int number = *static_cast<int*>(f.findField("number")->ptr);
            int shownCount = 0;
            for (int i = 1; i <= c.places; ++i)
                if (w.findByPath("P" + std::to_string(i))->activeSelf()) {
                    ++shownCount;
                    EXPECT_EQ(i, number) << c.type << " shows a place other than the one it drew";
                }
            EXPECT_EQ(shownCount, 1) << c.type << ", seed " << seed;
            drawn.insert(number);
        }
        std::set<int> all;
        for (int i = 1; i <= c.places; ++i)
            all.insert(i);
        // With four equally likely places, 40 draws would miss one about once in 25,000 times. The
        // seeds are fixed, so the outcome is the same on each run.
        EXPECT_EQ(drawn, all) << c.type << " can use every place";
    }
    // The worlds made in the loop are gone by now, so the fixture's own is made current for
    // whatever runs next.
    world.makeCurrent();
}

TEST_F(Messages, RemoversTakeTheirObjectAfterTheirTime) {
    // The gone field names the object that must vanish: the first two components remove the object
    // they sit on, the third removes the one it is pointed at.
    struct Case {
        const char* what;
        const char* components;
        const char* gone;
        double lifetime;
    } cases[] = {
        {"DestroyText", R"("DestroyText": {})", "Remover", 3},
        {"destroyInSeconds", R"("destroyInSeconds": {})", "Remover", 1.3},
        {"destroyObjects", R"("destroyObjects": {"object": "Target", "timer": 2.5})", "Target", 2.5},
    };
    for (auto& c : cases) {
        World w;
        prepare(w);
        w.makeCurrent();
        w.scenes().addObjects(std::string(R"({"objects": [{"name": "Remover", "components": {)") +
                                  c.components + R"(}}, {"name": "Target"}]})",
                              "removers.json");
        // These handles test false once their object is destroyed, where a plain pointer would be
        // left dangling.
        Ref<GameObject> gone = w.findByPath(c.gone);
        Ref<GameObject> kept = w.findByPath(std::string(c.gone) == "Target" ? "Remover" : "Target");
        // For the 1.3 second remover this checks at 1.25 seconds and then at 1.35.
        w.runSeconds(c.lifetime - 0.05, kFrame);
        EXPECT_TRUE(gone) << c.what << " removed it early";
        w.runSeconds(0.1, kFrame);
        EXPECT_FALSE(gone) << c.what << " after " << c.lifetime << " s";
        EXPECT_TRUE(kept) << c.what << " removed the wrong object";
        EXPECT_EQ(faults(&w), "") << c.what;
    }
    world.makeCurrent();
}

TEST_F(Messages, ARemoverWithNothingToRemoveIsReportedOnlyWhenNeverWired) {
    loadText(R"({"objects": [
      {"name": "Unwired", "components": {"destroyObjects": {"timer": 1}}},
      {"name": "Late", "components": {"destroyObjects": {"object": "Target", "timer": 1}}},
      {"name": "Target"}]})");
    // The target goes before the timer runs out, so Late was wired properly but finds nothing when
    // its second is up.
    world.destroy(*world.findByPath("Target"));
    seconds(1.5);
    // The exact text proves two things: the unwired remover is reported once, and Late is not
    // reported at all.
    EXPECT_EQ(faults(), "fault Unwired.destroyObjects.object is not set\n");
    EXPECT_NE(world.findByPath("Late"), nullptr);
}

} // namespace
} // namespace wendra
