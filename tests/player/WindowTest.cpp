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
        doors = &addByName<testing::DoorRayForTests>("Player", "openDoors");
        brain = &addBrain();
    }
    PlayerWindowController& window() { return on<PlayerWindowController>("WindowController"); }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    Component* doors = nullptr;
    Component* brain = nullptr;
};

TEST_F(Window, StandingByTheWindowLetsTheDoorButtonWorkIt) {
    standAt("Wing/PlayerInPos");
    EXPECT_TRUE(flag(*doors, "canJumpOut"));
    EXPECT_FALSE(flag(*doors, "canJumpIn"));
    standAt("Hall/HallSpot");
    EXPECT_FALSE(flag(*doors, "canJumpOut"));
    standAt("Yard/PlayerOutPos");
    EXPECT_TRUE(flag(*doors, "canJumpIn"));
    standAt("Hall/HallSpot");
    EXPECT_FALSE(flag(*doors, "canJumpIn"));
}

TEST_F(Window, OutThroughTheWindowAndBackIn) {
    standAt("Wing/PlayerInPos");
    flag(*brain, "seePlayer") = true;
    window().jumpOut();
    EXPECT_FALSE(flag(*brain, "seePlayer"));
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(shown("Wing/CamIndoor"));
    EXPECT_TRUE(shown("Wing/WindowBlocker"));
    EXPECT_TRUE(on<Animation>("Wing/Window").isPlaying("WindowOpenClose"));
    EXPECT_TRUE(on<Animation>("Wing/CamIndoor").isPlaying("CamInToOut"));
    EXPECT_TRUE(on<backgroundSound>("YardAmbience").fadeDown);
    EXPECT_TRUE(on<backgroundSound>("HouseAmbience").fadeUp);
    at("Canvas/CrouchButtonParent").setActive(false); // as the door button hides it

    stepSeconds(2.08);
    EXPECT_FALSE(shown("Player")) << "still on the way out";
    stepSeconds(0.04);
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("Wing/CamIndoor"));
    EXPECT_FALSE(shown("Wing/WindowBlocker"));
    EXPECT_TRUE(shown("Canvas/CrouchButtonParent"));
    Vec3 out = at("Yard/PlayerOutPos").transform().position();
    EXPECT_NEAR(player().transform().position().x, out.x, 1e-3f);
    EXPECT_NEAR(player().transform().position().z, out.z, 1e-3f);
    EXPECT_NEAR(math::deltaAngle(player().transform().eulerAngles().y, 180), 0, 1e-3f);
    steps(5);
    EXPECT_TRUE(mover().isGrounded()) << "on the yard's gravel";
    EXPECT_TRUE(flag(*doors, "canJumpIn"));

    window().jumpIn();
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(shown("Yard/CamOutdoor"));
    EXPECT_TRUE(on<Animation>("Yard/CamOutdoor").isPlaying("CamOutToIn"));
    EXPECT_TRUE(on<backgroundSound>("HouseAmbience").fadeDown);
    EXPECT_TRUE(on<backgroundSound>("YardAmbience").fadeUp);
    stepSeconds(1.72);
    EXPECT_FALSE(shown("Player"));
    stepSeconds(0.04);
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("Yard/CamOutdoor"));
    EXPECT_FALSE(shown("Wing/WindowBlocker"));
    Vec3 in = at("Wing/PlayerInPos").transform().position();
    EXPECT_NEAR(player().transform().position().x, in.x, 1e-3f);
    EXPECT_NEAR(player().transform().position().z, in.z, 1e-3f);
    EXPECT_NEAR(math::deltaAngle(player().transform().eulerAngles().y, 0), 0, 1e-3f);
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
