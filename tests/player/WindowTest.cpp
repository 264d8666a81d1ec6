// Out through the window and back in: the zones that let the door button work the window, the
// cut-scene on the way, and where the player comes back.
#include "PlayerFixture.h"
#include "audio/backgroundSound.h"
#include "player/PlayerWindowController.h"

namespace wendra {
namespace {

class Window : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
    }
    PlayerWindowController& window() { return on<PlayerWindowController>("WindowController"); }
    // Back on their feet at a window spot, facing the way the jump left them.
    void expectLandedAt(const std::string& spot, float yaw) {
        SCOPED_TRACE("landed at " + spot);
        Vec3 to = at(spot).transform().position();
        EXPECT_NEAR(player().transform().position().x, to.x, 1e-3f);
        EXPECT_NEAR(player().transform().position().z, to.z, 1e-3f);
        EXPECT_NEAR(math::deltaAngle(player().transform().eulerAngles().y, yaw), 0, 1e-3f);
    }
    // The ambience of the side the player came down on, and none of the other's.
    void expectHearing(const std::string& here, const std::string& there) {
        EXPECT_GT(float(on<AudioSource>(here).volume), 0) << here;
        EXPECT_EQ(float(on<AudioSource>(there).volume), 0) << there;
    }
};

TEST_F(Window, StandingByTheWindowLetsTheDoorButtonWorkIt) {
    standAt("Wing/PlayerInPos");
    EXPECT_TRUE(doorRay().canJumpOut);
    EXPECT_FALSE(doorRay().canJumpIn);
    standAt("Hall/HallSpot");
    EXPECT_FALSE(doorRay().canJumpOut);
    standAt("Yard/PlayerOutPos");
    EXPECT_TRUE(doorRay().canJumpIn);
    standAt("Hall/HallSpot");
    EXPECT_FALSE(doorRay().canJumpIn);
}

TEST_F(Window, OutThroughTheWindowAndBackIn) {
    standAt("Wing/PlayerInPos");
    brain().seePlayer = true;
    window().jumpOut();
    EXPECT_FALSE(brain().seePlayer);
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(shown("Wing/CamIndoor"));
    EXPECT_TRUE(shown("Wing/WindowBlocker"));
    EXPECT_TRUE(on<Animation>("Wing/Window").isPlaying("WindowOpenClose"));
    EXPECT_TRUE(on<Animation>("Wing/CamIndoor").isPlaying("CamInToOut"));
    EXPECT_TRUE(on<backgroundSound>("HouseAmbience").fadeDown);
    EXPECT_TRUE(on<backgroundSound>("YardAmbience").fadeUp);
    at("Canvas/CrouchButtonParent").setActive(false); // as the door button hides it

    stepSeconds(2.08);
    EXPECT_FALSE(shown("Player")) << "still on the way out";
    stepSeconds(0.04);
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("Wing/CamIndoor"));
    EXPECT_FALSE(shown("Wing/WindowBlocker"));
    EXPECT_TRUE(shown("Canvas/CrouchButtonParent"));
    expectLandedAt("Yard/PlayerOutPos", 180);
    expectHearing("YardAmbience", "HouseAmbience");
    steps(5);
    EXPECT_TRUE(mover().isGrounded()) << "on the yard's gravel";
    EXPECT_TRUE(doorRay().canJumpIn);

    window().jumpIn();
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(shown("Yard/CamOutdoor"));
    EXPECT_TRUE(on<Animation>("Yard/CamOutdoor").isPlaying("CamOutToIn"));
    EXPECT_TRUE(on<backgroundSound>("YardAmbience").fadeDown);
    EXPECT_TRUE(on<backgroundSound>("HouseAmbience").fadeUp);
    stepSeconds(1.72);
    EXPECT_FALSE(shown("Player"));
    stepSeconds(0.04);
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("Yard/CamOutdoor"));
    EXPECT_FALSE(shown("Wing/WindowBlocker"));
    expectLandedAt("Wing/PlayerInPos", 0);
    expectHearing("HouseAmbience", "YardAmbience");
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
