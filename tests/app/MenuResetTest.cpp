/*
 * Checks two things that happen around a scene change: a menu object puts the time scale and
 * listener volume back to 1, and one kind of object outlives a scene load.
 */
#include "app/SaveSensitivityDataHolder.h"
#include "app/backToMenuStart.h"
#include "platform/audio/AudioSystem.h"
#include "support/WorldFixture.h"

namespace wendra {
namespace {

using MenuReset = testing::WorldFixture;

TEST_F(MenuReset, TheMenuStartsAtNormalSpeedAndFullVolumeWhateverTheGameLeft) {
    world.time().timeScale = 0;
    world.audio().setListenerVolume(0.2f);
    add<backToMenu>(make("MenuReset"));
    frames(1);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(world.audio().listenerVolume, 1.0f);
}

TEST_F(MenuReset, TheOlderSensitivityHolderSurvivesSceneLoads) {
    GameObject& holder = make("OldHolder");
    add<SaveSensitivityData>(holder);
    GameObject& other = make("Other");
    // A Ref tests false once its object is gone, so both can still be asked after the load.
    Ref<GameObject> h(holder), o(other);
    world.scenes().loadSceneText(R"({"objects": []})", "Next");
    EXPECT_TRUE(h);
    EXPECT_FALSE(o);
}

} // namespace
} // namespace wendra
