// The player's components name the objects they work through by path, and each field takes the
// component it needs from its object once, at load: a house that points one at an object
// without that component is refused whole, naming the field, rather than found wanting later.
#include "PlayerFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace wendra {
namespace {

class Wiring : public testing::PlayerFixture {
protected:
    static std::string houseText() {
        std::ifstream in(assetsDir() / "scenes" / "PlayerHouse.json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Wiring, AnObjectWithoutTheComponentItsFieldNeedsIsRefused) {
    struct Case {
        const char* wiring; // as the house has it; the path goes to an object that carries nothing
        const char* fault;
    };
    const Case cases[] = {
        {R"("senseHolder": "SensitivityHolder")", "Player/Head/Main Camera: CameraFollowExample.senseHolder: "
                                                  "Canvas/BedButtons has no saveSensitivityData"},
        {R"("headBob": "Player/Head/Main Camera")",
         "Player/Head/Main Camera: Footsteps.headBob: Canvas/BedButtons has no Animation"},
        {R"("headBobAnimHolder": "Player/Head/Main Camera")",
         "Player: FPSControllerNEW.headBobAnimHolder: Canvas/BedButtons has no Animation"},
        {R"("FallsoundHolder": "FallSound")",
         "Player: FPSControllerNEW.FallsoundHolder: Canvas/BedButtons has no playerFallingSound"},
        {R"("iceBreakSoundHolder": "IceBreak")", "GameController: PlayerFreeze.iceBreakSoundHolder: "
                                                 "Canvas/BedButtons has no deactivateIceBreakSound"},
        {R"("window": "Wing/Window")",
         "WindowController: PlayerWindowController.window: Canvas/BedButtons has no Animation"},
        {R"("SoundIn": "YardAmbience")",
         "WindowController: PlayerWindowController.SoundIn: Canvas/BedButtons has no backgroundSound"},
        {R"("stratFallTimer": {"player": "Player")",
         "Wing/FallStart: stratFallTimer.player: Canvas/BedButtons has no FPSControllerNEW"},
        {R"("playerLandBR": {"soundHolder": "SoundHolder")",
         "Wing/FallBottom: playerLandBR.soundHolder: Canvas/BedButtons has no soundEffects"},
        {R"("Wendra": "WendraParent")",
         "GameController: PlayerFreeze.Wendra: Canvas/BedButtons has no EnemyAIWendra"},
        {R"("WendraEye": "WendraParent/WendraEyes")",
         "GameController: PlayerFreeze.WendraEye: Canvas/BedButtons has no EnemyEye"},
        {R"("CanJumpOut": {"player": "Player/Head/Main Camera/DoorRay")",
         "Wing/JumpOutZone: CanJumpOut.player: Canvas/BedButtons has no openDoors"},
    };
    world.makeCurrent();
    const std::string house = houseText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wiring);
        std::string wiring = c.wiring;
        const std::size_t at = house.find(wiring);
        ASSERT_NE(at, std::string::npos) << "the house no longer wires it so";
        ASSERT_EQ(house.find(wiring, at + 1), std::string::npos) << "wired so more than once";
        std::string wrong = wiring.substr(0, wiring.rfind(": \"")) + R"(: "Canvas/BedButtons")";
        std::string text = house;
        text.replace(at, wiring.size(), wrong);
        try {
            loadText(text, "PlayerHouse.json");
            ADD_FAILURE() << "the house loaded";
        } catch (const SceneError& e) {
            EXPECT_THAT(e.faults(), ::testing::ElementsAre(std::string("PlayerHouse.json: ") + c.fault));
        }
        EXPECT_EQ(world.findByPath("Player"), nullptr) << "nothing of a refused house stays";
    }
}

} // namespace
} // namespace wendra
