// The house as the ear finds it: what stands between the hall, where the player so often waits
// at the foot of the stairs, and a sound in the kitchen, in the hall itself or in a room
// upstairs, and the kind of room each of them rings in.
#include "platform/audio/AudioSpatializer.h"
#include "platform/audio/SpatialSound.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>
#include <memory>

namespace wendra {
namespace {

TEST(HouseHearing, FromTheHallTheKitchenIsTwoWallsAwayAndUpstairsAFloor) {
    World world;
    world.setSettings(std::make_shared<SettingsStore>());
    world.scenes().loadSceneNow("Scene");
    world.runFrames(1, 1.0 / 60);
    const Vec3 ear{10, 2.4f, 3.5f}; // standing in the hall, west of the stair's foot
    struct Case {
        const char* what;
        Vec3 at;
        int walls, floors; // at least; a chair or a lamp in the way may add one
        RoomKind room;
    } cases[] = {
        {"across the hall", {8, 1.5f, 2}, 0, 0, RoomKind::Room},
        {"at the kitchen's stove", {3.5f, 1.5f, 11.5f}, 2, 0, RoomKind::Room},
        {"in the room above the hall's west side", {8.5f, 4.9f, 2}, 0, 1, RoomKind::Room},
    };
    SpatialListener l;
    l.position = ear;
    for (const Case& c : cases) {
        const Obstruction o = AudioSpatializer::between(world, ear, c.at);
        const RoomKind room = AudioSpatializer::roomAt(world, c.at);
        const SpatialVoice v =
            SpatialSound::place(l, c.at, Vec3(0), 1, 1, 18, SpatialSound::muffling(o), room, 1);
        std::printf("%s: %d walls, %d floors, %s; gain %.2f, gainHF %.2f\n", c.what, o.walls, o.floors,
                    roomKindName(room), v.gain, v.gainHF);
        EXPECT_GE(o.walls, c.walls) << c.what;
        EXPECT_LE(o.walls, c.walls + 1) << c.what;
        EXPECT_EQ(o.floors, c.floors) << c.what;
        EXPECT_EQ(room, c.room) << c.what << " taken for " << roomKindName(room);
        if (c.walls + c.floors == 0)
            EXPECT_EQ(v.gainHF, 1.0f) << c.what;
        else
            EXPECT_LE(v.gainHF, SpatialSound::muffling({1, 0}).gainHF) << c.what;
    }
}

} // namespace
} // namespace wendra
