/*
 * Drives the physics layer through small scenes and checks what game code would see: callbacks,
 * ray hits, transforms and the mover's state. The fixture supplies the world; box() fills it with
 * colliders, frames() and seconds() step it, and a Witness on an object records the callbacks that
 * the assertions then read. Body and trigger tests need stepping between a change and its check,
 * whereas mover calls such as move() and setHeight() act at once and are checked straight after.
 * The last test builds its own worlds, so that two complete runs can be compared.
 */
#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/util/Probes.h"
#include "support/WorldFixture.h"

#include <cstring>
#include <functional>

namespace wendra {
namespace {

// Records every call the physics system makes on an object.
class Witness : public Component {
    // Callbacks append to lists rather than set flags, so comparing a whole list catches a missing
    // call, a duplicate and a wrong order alike.
    WENDRA_COMPONENT(Witness)
public:
    void onTriggerEnter(Collider& o) override { calls.push_back("enter " + o.gameObject().name()); }
    void onTriggerExit(Collider& o) override { calls.push_back("exit " + o.gameObject().name()); }
    // Stays recur with each fixed step, so they are only counted; in the list they would swamp the
    // enter and exit entries.
    void onTriggerStay(Collider&) override { ++stays; }
    void onCollisionEnter(const Collision& c) override {
        calls.push_back("contact " + c.gameObject->name());
        // Each new contact overwrites the speed, so a test should first assert that there was
        // exactly one contact.
        speed = c.relativeSpeed;
    }
    void onControllerColliderHit(const ControllerHit& h) override { hits.push_back(h.gameObject->name()); }
    std::vector<std::string> calls;
    // Kept apart from calls because a mover pressed against a surface can report it on many moves.
    std::vector<std::string> hits;
    int stays = 0;
    float speed = 0;
};
WENDRA_REGISTER_COMPONENT(Witness);

class Bodies : public testing::WorldFixture {
protected:
    // Sizes are full extents in metres and go on the collider, not on the transform's scale: a
    // depth of 0.2 at z 5 has its near face at 4.9.
    GameObject& box(const std::string& name, Vec3 pos, Vec3 size, bool trigger = false) {
        GameObject& o = make(name);
        o.transform().setPosition(pos);
        auto& c = add<BoxCollider>(o);
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
    // Half a metre down with a height of 1 puts the top face at y 0, so a box at rest on it has
    // its centre at half its own height.
    GameObject& floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    PhysicsSystem& physics() { return PhysicsSystem::of(world); }
};

TEST_F(Bodies, TriggerLifeCycleGivesOneExitForEveryWayOut) {
    GameObject& zone = box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto& seen = add<Witness>(zone);
    GameObject& crate = box("Crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    auto& rb = add<Rigidbody>(crate);
    // Without this the crate would fall out of the zone during the frames below and add exits of
    // its own.
    rb.setKinematic(true);
    auto& crateSeen = add<Witness>(crate);
    frames(3);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"enter Crate"}));
    EXPECT_EQ(crateSeen.calls, (std::vector<std::string>{"enter Zone"})) << "both sides hear it";
    EXPECT_GE(seen.stays, 1);
    int stays = seen.stays;
    frames(6); // 0.1 s: five fixed steps
    EXPECT_EQ(seen.stays - stays, 5) << "stay comes once per fixed step";

    // Each in undoes its out, so every way starts with the crate inside the zone and the order of
    // the entries does not matter. After the last one the crate is inside again, which the destroy
    // check below relies on.
    struct Way {
        const char* what;
        std::function<void()> out, in;
    } ways[] = {
        {"deactivating the crate", [&] { crate.setActive(false); }, [&] { crate.setActive(true); }},
        {"disabling the zone's collider", [&] { zone.getComponent<BoxCollider>()->setEnabled(false); },
         [&] { zone.getComponent<BoxCollider>()->setEnabled(true); }},
        {"moving the crate away",
         [&] {
             // The zone spans x from -1 to 1, so at 10 the crate is well clear of it.
             crate.transform().setPosition({10, 1, 0});
         },
         [&] {
             crate.transform().setPosition({0, 1, 0});
         }},
    };
    for (auto& w : ways) {
        seen.calls.clear();
        w.out();
        frames(3);
        EXPECT_EQ(seen.calls, (std::vector<std::string>{"exit Crate"})) << w.what;
        w.in();
        frames(3);
        EXPECT_EQ(seen.calls, (std::vector<std::string>{"exit Crate", "enter Crate"}))
            << w.what << ", then back";
    }
    seen.calls.clear();
    world.destroy(crate);
    frames(3);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"exit Crate"})) << "destroying the other side";
}

TEST_F(Bodies, RaysHonourLayerMasksAndSkipTriggers) {
    // Along the ray the near faces lie at 0.9 for Fog, 1.9 for Near and 4.9 for Far. Each query
    // below changes one condition and so picks a different one.
    GameObject& near = box("Near", {0, 0, 2}, {1, 1, 0.2f});
    near.setLayer(8);
    box("Far", {0, 0, 5}, {1, 1, 0.2f});
    box("Fog", {0, 0, 1}, {1, 1, 0.2f}, true);
    frames(1);
    auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Near");
    // Layer 8 is bit 8, and 1 << 8 is 256, so the complement keeps every layer but Near's.
    auto masked = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 10, ~256u);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->gameObject->name(), "Far") << "a mask of ~256 skips layer 8";
    EXPECT_NEAR(masked->distance, 4.9f, 0.02f);
    EXPECT_FALSE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 1.5f, ~256u)) << "too short";
    // The last argument lets triggers count, and Fog at 0.9 is then the closest hit.
    auto trig = physics().raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, true);
    EXPECT_EQ(trig->gameObject->name(), "Fog") << "triggers only when asked";
    // A linecast takes an end point rather than a direction and length; ending at z 3 it passes
    // Near's face at 1.9 and stops short of Far.
    auto line = Physics::linecast(world, {0, 0, 0}, {0, 0, 3}, kAllLayers);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->gameObject->name(), "Near");
}

TEST_F(Bodies, ABodyMadeDynamicFallsOntoTheFloorAndReportsTheContact) {
    auto& floorSeen = add<Witness>(floor());
    GameObject& vase = box("Vase", {0, 3, 0}, {0.3f, 0.3f, 0.3f});
    auto& rb = add<Rigidbody>(vase);
    rb.setKinematic(true);
    auto& seen = add<Witness>(vase);
    // A free body would drop about 4.9 m in this second, so an unchanged height shows that gravity
    // leaves a kinematic body alone.
    seconds(1);
    EXPECT_FLOAT_EQ(vase.transform().position().y, 3) << "kinematic: it stays";
    rb.setKinematic(false);
    // The underside starts 2.85 m above the floor and takes about 0.76 s to land, which leaves
    // time to settle at half the box's height, 0.15.
    seconds(1.5);
    EXPECT_NEAR(vase.transform().position().y, 0.15f, 0.05f) << "the transform follows the body down";
    // Exactly one entry: settling on the floor must not report the contact again. The speed check
    // below relies on this too.
    ASSERT_EQ(seen.calls, (std::vector<std::string>{"contact Floor"}));
    EXPECT_EQ(floorSeen.calls, (std::vector<std::string>{"contact Vase"}));
    // Speed after a free fall of 2.85 m, from v = sqrt(2gh), is about 7.5 m/s. The tolerance
    // allows for the fixed steps, which do not hit the exact moment of impact.
    EXPECT_NEAR(seen.speed, std::sqrt(2 * 9.81f * 2.85f), 0.5f);
}

TEST_F(Bodies, AChildColliderRidesOnItsParentsBody) {
    floor();
    GameObject& board = make("Board");
    board.transform().setPosition({0, 2, 0});
    GameObject& part = make("Part", &board);
    part.transform().setLocalPosition({1, 0, 0});
    // The only collider sits on the child, a metre to the side, while the body is added to the
    // parent; the body has to find the shape below itself in the hierarchy.
    add<BoxCollider>(part).size = {0.5f, 0.2f, 0.5f};
    add<Rigidbody>(board);
    seconds(2);
    EXPECT_LT(board.transform().position().y, 1.0f);
    // The tolerance leaves room for the board to tilt, since its shape is off to one side.
    EXPECT_NEAR(part.transform().position().y, board.transform().position().y, 0.3f);
}

TEST_F(Bodies, TheMoverSlidesAlongWallsClimbsStepsAndStandsOnlyWhereThereIsRoom) {
    floor();
    box("Wall", {0, 1.5f, 3}, {10, 3, 0.2f});
    box("Step", {5, 0.125f, 0}, {2, 0.25f, 2});
    box("LowCeiling", {-5, 2.3f, 0}, {2, 0.2f, 2}); // underside at 2.2 m
    GameObject& player = make("Player");
    player.transform().setPosition({0, 0.1f, 0});
    auto& mover = add<CharacterMover>(player);
    mover.radius = 0.4f;
    mover.height = 2.76f;
    // The centre is half the height, which puts the capsule's foot at the object's origin, so the
    // object's y is the height of the ground it stands on.
    mover.center = {0, 1.38f, 0};
    auto& seen = add<Witness>(player);
    frames(3);
    // Asks for 2 m along x and 4 m along z. The wall's face is at z 2.9, so a capsule of radius
    // 0.4 must stop near 2.5, while x should go on almost unhindered. The small downward part
    // keeps it pressed to the floor.
    for (int i = 0; i < 40; ++i)
        mover.move({0.05f, -0.05f, 0.1f}); // into the wall at a slant
    EXPECT_LT(player.transform().position().z, 3 - 0.1f - 0.4f + 0.01f) << "the wall holds";
    EXPECT_GT(player.transform().position().x, 1.5f) << "it slides along";
    EXPECT_FALSE(seen.hits.empty());
    // Either may come first, because every move pushes down as well as forward.
    EXPECT_EQ(seen.hits.front() == "Wall" || seen.hits.front() == "Floor", true);

    player.transform().setPosition({2, 0.1f, 0}); // a warp
    // Sixty moves of 0.05 carry it from x 2 to 5, the middle of the step, which spans 4 to 6 and
    // has its top at 0.25.
    for (int i = 0; i < 60; ++i)
        mover.move({0.05f, -0.05f, 0});
    EXPECT_NEAR(player.transform().position().y, 0.25f, 0.1f) << "up onto the step";
    EXPECT_TRUE(mover.isGrounded());

    // The capsule is still 2.76 m tall here, more than the 2.2 m gap, so shrinking has to work
    // even from a place where the current height does not fit.
    player.transform().setPosition({-5, 0.1f, 0});
    mover.move({0, -0.1f, 0});
    EXPECT_TRUE(mover.setHeight(1.8f)) << "crouching always fits";
    EXPECT_FALSE(mover.setHeight(2.76f)) << "standing under a 2.2 m ceiling does not";
    // A refused resize must leave the old height in place.
    EXPECT_FLOAT_EQ(mover.height, 1.8f);
    // Six metres along x end near 1, well past the ceiling's edge at -4, so standing up has room
    // again.
    for (int i = 0; i < 60; ++i)
        mover.move({0.1f, -0.05f, 0}); // out from under it
    EXPECT_TRUE(mover.setHeight(2.76f));
}

// A player taken out of hiding is put down elsewhere and stood up in the same step: the resize
// must keep the new place and test the room to stand there, not where the capsule last was.
TEST_F(Bodies, ResizingTheMoverRightAfterAWarpKeepsTheNewPlace) {
    floor();
    box("LowCeiling", {-5, 2.3f, 0}, {2, 0.2f, 2}); // underside at 2.2 m
    GameObject& player = make("Player");
    player.transform().setPosition({0, 0.1f, 0});
    auto& mover = add<CharacterMover>(player);
    mover.radius = 0.4f;
    mover.height = 2.76f;
    mover.center = {0, 1.38f, 0};
    frames(2);
    mover.move({0, -0.2f, 0});
    ASSERT_TRUE(mover.setHeight(1.8f));

    player.transform().setPosition({3, 0.1f, 2});
    // No move or frame comes between the warp and the resize; either would give the capsule a
    // chance to catch up and hide a stale position.
    EXPECT_TRUE(mover.setHeight(2.76f));
    EXPECT_NEAR(player.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(player.transform().position().z, 2, 1e-3f);

    ASSERT_TRUE(mover.setHeight(1.8f));
    player.transform().setPosition({-5, 0.1f, 0});
    // The place it was warped from is open above, so a test made there would wrongly answer true.
    EXPECT_FALSE(mover.fits(2.76f, mover.center)) << "the ceiling over the new place counts";
    EXPECT_FALSE(mover.setHeight(2.76f));
    EXPECT_NEAR(player.transform().position().x, -5, 1e-3f);
}

// The look turns the player's object every frame, and a ray cast between fixed steps pushes the
// poses into the physics: a turn must not count as the warp that a new place is, which would
// lift the capsule off the floor and have the next step walk at the rate in the air.
TEST_F(Bodies, TurningTheMoversObjectKeepsItOnTheFloorAndOnlyANewPlaceLiftsIt) {
    floor();
    GameObject& player = make("Player");
    player.transform().setPosition({0, 0.1f, 0});
    auto& mover = add<CharacterMover>(player);
    mover.radius = 0.4f;
    mover.height = 2.76f;
    mover.center = {0, 1.38f, 0};
    frames(2);
    mover.move({0, -0.2f, 0});
    ASSERT_TRUE(mover.isGrounded());
    player.transform().setEulerAngles({0, 35, 0});
    // The result is dropped: the cast is made only for its side effect of passing the turned pose
    // to the physics.
    Physics::raycast(world, {0, 5, 5}, {0, -1, 0});
    EXPECT_TRUE(mover.isGrounded()) << "turned where it stands";
    player.transform().setPosition({1, 0.1f, 0});
    frames(2);
    EXPECT_FALSE(mover.isGrounded()) << "put somewhere by hand, it is in the air until it moves";
}

TEST_F(Bodies, IgnoringACollisionLetsABodyFallThrough) {
    GameObject& shelf = box("Shelf", {0, 1, 0}, {2, 0.1f, 2});
    GameObject& book = box("Book", {0, 2, 0}, {0.3f, 0.3f, 0.3f});
    add<Rigidbody>(book);
    frames(1);
    // After one frame the book is still far above the shelf, so the pair is ignored before they
    // ever touch.
    Physics::ignoreCollision(world, *shelf.getComponent<Collider>(), *book.getComponent<Collider>());
    seconds(1.5);
    // Resting on the shelf, whose top is at 1.05, the book would stay at about 1.2; anything below
    // 0.5 means it went through.
    EXPECT_LT(book.transform().position().y, 0.5f);
}

// The physics hears of a static collider's changes through its object: its parents moving,
// scaling or taking it in, its layer, its own fields written straight, the body it rode on going.
// Each way ends with a ray along +z from the origin that must meet the wall where it now stands.
TEST_F(Bodies, AStaticColliderFollowsEveryChangeOfItsObjectAndFields) {
    struct Way {
        const char* what;
        std::function<void(GameObject& holder, GameObject& wall)> change;
        float distance; // to the wall's near face along the ray; 0: the ray misses it
        std::uint32_t mask = kAllLayers;
    };
    // Unless a way changes it, the wall's centre is at z 5 and its near face at 4.9; each expected
    // distance is the new centre less half the new depth.
    const Way ways[] = {
        {"its grandparent moves",
         [](GameObject& holder, GameObject&) {
             // The holder's parent is the base, two levels above the wall: 5 + 2 - 0.1 gives 6.9.
             holder.transform().parent()->setPosition({0, 0, 2});
         },
         6.9f},
        {"a parent it was moved under moves",
         [&](GameObject&, GameObject& wall) {
             GameObject& cart = make("Cart");
             wall.transform().setParent(&cart.transform());
             // Lets the new parent take effect first, so that the cart's move is a change of its
             // own.
             frames(1);
             cart.transform().setPosition({0, 0, -3});
         },
         1.9f},
        {"its parent grows, taking it twice as far and making it twice as thick",
         [](GameObject& holder, GameObject&) {
             // Scaling doubles both the offset and the depth: the centre goes to 10 and the half
             // depth to 0.2, giving 9.8.
             holder.transform().setLocalScale({1, 1, 2});
         },
         9.8f},
        {"its parent turns it out of the ray's way",
         [](GameObject& holder, GameObject&) {
             holder.transform().setEulerAngles({0, 0, 0});
             // The wall then spans x from 2.5 to 3.5, and the ray runs along x 0.
             holder.transform().parent()->setPosition({3, 0, 0});
         },
         0},
        {"its object goes on another layer", [](GameObject&, GameObject& wall) { wall.setLayer(8); }, 0,
         ~256u},
        {"its size is written straight",
         [](GameObject&, GameObject& wall) {
             // A depth of 4 reaches 2 m towards the origin from z 5, leaving 3. No setter is
             // called, so the physics has to notice the changed field by itself.
             wall.getComponent<BoxCollider>()->size = {1, 1, 4};
         },
         3.0f},
        {"it moves while riding on a body (which does not carry it there), then the body goes",
         [&](GameObject& holder, GameObject& wall) {
             auto& rb = add<Rigidbody>(holder);
             rb.setKinematic(true);
             frames(1);
             wall.transform().setPosition({0, 0, 3});
             frames(1);
             // With the body gone the collider is static again and must be found where its
             // transform now is, at z 3, not where it was when the body was added.
             world.destroy(rb);
         },
         2.9f},
    };
    box("Floor", {0, -5, 0}, {40, 1, 40}); // well below the ray: the navigation wants one
    for (const Way& w : ways) {
        GameObject& base = make(std::string("Base ") + w.what);
        GameObject& holder = make("Holder", &base);
        GameObject& wall = box("Wall", {0, 0, 5}, {1, 1, 0.2f});
        wall.transform().setParent(&holder.transform());
        frames(1);
        // Proves the starting point of each way, so a later miss or new distance can only come
        // from the change.
        ASSERT_NEAR(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 20)->distance, 4.9f, 0.02f) << w.what;
        w.change(holder, wall);
        frames(1);
        auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, 20, w.mask);
        if (w.distance == 0) {
            EXPECT_FALSE(hit) << w.what;
        } else {
            ASSERT_TRUE(hit) << w.what;
            EXPECT_EQ(hit->gameObject, &wall) << w.what;
            EXPECT_NEAR(hit->distance, w.distance, 0.02f) << w.what;
        }
        world.destroyImmediate(base);
        world.destroyImmediate(wall.transform().root().gameObject());
        frames(1);
    }
}

// Two worlds built alike and stepped alike agree to the bit.
TEST(BodiesDeterminism, TheSameSceneGivesBitIdenticalPoses) {
    auto run = [] {
        World w;
        auto mk = [&](const char* n, Vec3 p, Vec3 s, bool body) {
            GameObject& o = w.createObject(n);
            o.transform().setPosition(p);
            o.transform().setEulerAngles({10, 20, 30});
            o.addComponent<BoxCollider>().size = s;
            if (body) o.addComponent<Rigidbody>();
            return &o;
        };
        // mk tilts everything it makes so that the crates tumble; the floor is turned back to
        // level.
        mk("Floor", {0, -0.5f, 0}, {20, 1, 20}, false)->transform().setEulerAngles({0, 0, 0});
        std::vector<GameObject*> crates;
        // Each crate starts 0.3 further along x and 0.7 higher than the last, so they land at
        // different times and can knock into each other, which makes any difference in solving
        // order show up.
        for (int i = 0; i < 8; ++i)
            crates.push_back(mk("Crate", {i * 0.3f, 1.0f + i * 0.7f, 0.1f * i}, {0.5f, 0.5f, 0.5f}, true));
        w.runSeconds(3, 1.0 / 60);
        std::vector<float> out;
        for (auto* c : crates) {
            Vec3 p = c->transform().position();
            Quat q = c->transform().rotation();
            // Values are copied out because the world, and the crates with it, ends when the
            // lambda returns.
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    auto a = run(), b = run();
    // Must come first and stop the test on failure, as memcmp reads a.size() floats from both
    // buffers.
    ASSERT_EQ(a.size(), b.size());
    // Compares bytes rather than values, so even 0 against -0 counts as a difference.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

} // namespace
} // namespace wendra
