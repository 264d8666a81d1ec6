// The picture puzzle: pieces carried into the frame go in, and the fourth earns the extra-day
// message, once.
#include "DayFixture.h"
#include "day/WendraGoneText.h"
#include "day/startNewDay.h"
#include "house/InventoryController.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Pieces are handed to a player standing at the frame, and the frame's trigger is left to move
// them from the inventory into the day's record. A test first calls runAtTheFrame, which builds a
// new run and points the inventory member into it; carry then sets up what a pick-up would leave
// behind. After some frames the tests compare the inventory flags, the day's flags, the visible
// objects and the sounds played. Because the inventory member follows the latest run, carried and
// carry work only on that one while it lives.
class PicturePuzzle : public testing::DayFixture {
protected:
    // A run with the player standing at the frame.
    std::unique_ptr<World> runAtTheFrame() {
        auto w = newRun();
        // This pointer reaches into the world being returned, so it is valid only as long as the
        // caller keeps that world.
        inventory = &on<InventoryController>("GameController", w.get());
        at("Player", w.get()).setActive(true);
        at("Player", w.get()).transform().setPosition(at("Frame", w.get()).transform().position());
        w->runFrames(2, kFrame);
        return w;
    }
    // The inventory's carried flag of piece n.
    bool& carried(int piece) {
        // Pointers rather than copies, so the returned reference both reads and sets the real
        // flag. Pieces are numbered 1 to 4; piece 3 is index 2, and another number would fall
        // outside the table.
        bool* flags[] = {&inventory->havetb1, &inventory->havetb2, &inventory->havetb3, &inventory->havetb4};
        return *flags[piece - 1];
    }
    // The player picks piece n up: its flag in the inventory and its hand copy.
    void carry(World& w, int piece) {
        // The hand copy, drop button and ring are switched on along with the flag so that a test
        // can later see them switched off.
        carried(piece) = true;
        at("Player/Hand/Tb" + std::to_string(piece) + "Hand", &w).setActive(true);
        at("Canvas/DropButton", &w).setActive(true);
        at("Canvas/MittenRing", &w).setActive(true);
    }
    bool counted(World& w, int piece) {
        startNewDay& day = on<startNewDay>("GameController", &w);
        // Copies are enough here because the day's flags are only read; setting them is the
        // trigger's work.
        const bool flags[] = {day.tavelbit1, day.tavelbit2, day.tavelbit3, day.tavelbit4};
        return flags[piece - 1];
    }
    InventoryController* inventory = nullptr;
};

TEST_F(PicturePuzzle, ACarriedPieceGoesIntoTheFrame) {
    for (int piece = 1; piece <= 4; ++piece) {
        // A new run per piece keeps the earlier pieces' flags from hiding a mix-up.
        auto w = runAtTheFrame();
        carry(*w, piece);
        w->runFrames(3, kFrame); // at least one fixed step
        const std::string n = std::to_string(piece);
        EXPECT_FALSE(carried(piece)) << "piece " << n << " is no longer carried";
        // All four are looked at, so piece 2 landing in the place of piece 3 fails twice: once for
        // the missing one and once for the extra one.
        for (int other = 1; other <= 4; ++other) {
            EXPECT_EQ(counted(*w, other), other == piece) << "piece " << other << " after placing " << n;
            EXPECT_EQ(shown("Tavla/Tb" + std::to_string(other) + "Ram", w.get()), other == piece)
                << "piece " << other << " in the frame after placing " << n;
        }
        EXPECT_FALSE(shown("Player/Hand/Tb" + n + "Hand", w.get()));
        EXPECT_FALSE(shown("Canvas/DropButton", w.get()));
        EXPECT_FALSE(shown("Canvas/MittenRing", w.get()));
        // Exactly one sound, although the player goes on standing in the frame's volume after the
        // piece has gone in.
        EXPECT_EQ(eventsOf("oneshot", w.get()).size(), 1u) << "one place sound for piece " << n;
        EXPECT_EQ(faults(w.get()), "");
    }
}

TEST_F(PicturePuzzle, OnlyThePlayerAtTheFramePutsAPieceIn) {
    struct Case {
        const char* what;
        const char* tag;
        bool atTheFrame;
    } cases[] = {{"an untagged body at the frame", "Untagged", true},
                 {"the player far from it", "Player", false}};
    for (auto& c : cases) {
        auto w = runAtTheFrame();
        GameObject& player = at("Player", w.get());
        player.setTag(c.tag);
        if (!c.atTheFrame) player.transform().setPosition({-10, 1, 0});
        // The new tag or position takes effect before a piece is carried; otherwise the contact
        // from the starting position could still put it in.
        w->runFrames(3, kFrame);
        carry(*w, 2);
        // Ten frames are well beyond the three that suffice for a piece to go in, so nothing
        // happening here is a real refusal.
        w->runFrames(10, kFrame);
        EXPECT_TRUE(carried(2)) << c.what;
        EXPECT_FALSE(counted(*w, 2)) << c.what;
        EXPECT_FALSE(shown("Tavla/Tb2Ram", w.get())) << c.what;
        EXPECT_TRUE(eventsOf("oneshot", w.get()).empty()) << c.what;
    }
}

TEST_F(PicturePuzzle, TheFourPiecesInAnyOrderShowTheExtraDayMessageOnceForFiveSeconds) {
    const std::vector<std::vector<int>> orders{{1, 2, 3, 4}, {4, 3, 2, 1}, {3, 1, 4, 2}};
    for (auto& order : orders) {
        auto w = runAtTheFrame();
        auto& message = on<Image>("Canvas/ExtraDay", w.get());
        auto& day = on<startNewDay>("GameController", w.get());
        std::string what = "order";
        for (int p : order)
            what += " " + std::to_string(p);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The player does not leave between pieces, so the later ones must be taken from
            // someone already standing there, without a fresh entry.
            carry(*w, order[i]);
            w->runSeconds(1, kFrame);
            // Index 3 is the fourth piece, so the flag and the message must both stay off for the
            // first three.
            EXPECT_EQ(day.allaTavelbitarOnPlace, i == 3) << what << ", " << i + 1 << " pieces in";
            EXPECT_EQ(message.enabled(), i == 3) << what << ", " << i + 1 << " pieces in";
        }
        // A second has passed since the fourth piece was handed over, so this reaches about 4.9
        // seconds of showing and the next 0.2 passes five.
        w->runSeconds(3.9, kFrame);
        EXPECT_TRUE(message.enabled()) << what << ": the message is up for five seconds";
        w->runSeconds(0.2, kFrame);
        EXPECT_FALSE(message.enabled()) << what << ": and then gone";
        EXPECT_FALSE(on<WendraGoneText>("Canvas/ExtraDay", w.get()).textOnOff);

        // A piece carried in again later (another copy of one) changes nothing now.
        carry(*w, order[0]);
        int shownFrames = 0;
        // The image is looked at after each frame because a single check at the end would miss a
        // message that came and went.
        for (int f = 0; f < 600; ++f) {
            w->runFrames(1, kFrame);
            shownFrames += message.enabled() ? 1 : 0;
        }
        EXPECT_EQ(shownFrames, 0) << what << ": the message comes once";
        // Four pieces and the repeated one make five sounds: the extra copy still goes in, and
        // only the message holds back.
        EXPECT_EQ(eventsOf("oneshot", w.get()).size(), 5u) << what;
    }
}

TEST_F(PicturePuzzle, AGameControllerWithoutTheInventoryIsReported) {
    // The inventory's entry is cut from the scene text together with its comma, which keeps the
    // rest valid JSON.
    loadText(dayStartWith(R"("InventoryController": {},)", ""), "DayStart.json");
    at("Player").setActive(true);
    at("Player").transform().setPosition(at("Frame").transform().position());
    seconds(1); // the player stays in the frame's volume for many fixed steps
    // One line in spite of the many steps: the fault is reported once, not on each contact.
    EXPECT_EQ(faults(), "fault Frame.tavelbitTrigger.gameController: GameController carries no "
                        "InventoryController\n");
}

} // namespace
} // namespace wendra
