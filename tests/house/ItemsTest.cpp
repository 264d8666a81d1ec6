// Carrying in the house as the player finds it after the day's opening: the hand takes what its
// ray meets, one item at a time, and the drop button puts it down as a fresh copy that falls to
// the floor; the weapons take their dart and shell; the texts go three seconds after they came.
#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "hazards/sprayPepper.h"
#include "house/InventoryController.h"
#include "house/PickUp.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {
namespace {

// Plays the carrying rules against the loaded scene: items are set before the hand's ray, the
// on-screen buttons are clicked, and the inventory's flags, the objects' visibility and the
// world's log are read back. House wraps a world that has run through the opening, and the
// Carrying fixture inherits it, so each test starts with its own. A pick-up needs a set order:
// item in view, a frame that brings up the button, a tap, and a frame that handles the tap. Items
// from templates and items put down share the "(Clone)" name, so the counts by name cover both.
constexpr double kFrame = 1.0 / 60;
constexpr float kUpperFloor = 3.4f; // the bedroom's floor, where the player stands after the opening
const std::string kRay = "Player/CameraShakeAnim/Main Camera/PickUpRay";
const std::string kHand = "Player/CameraShakeAnim/Main Camera/Hand/";

// The house after its opening, and what the player's hand does in it.
class House {
public:
    // Settings go in before the scene loads, and 23 seconds at 60 frames a second makes 1380 steps
    // before a test begins. A failed start throws because GoogleTest's fatal assertions cannot be
    // used in a constructor.
    House() {
        world.setSettings(std::make_shared<SettingsStore>());
        world.scenes().loadSceneNow("Scene");
        // The opening hands the player the controls by then.
        world.runSeconds(23, kFrame);
        if (!at("Player").activeInHierarchy()) throw std::runtime_error("the opening kept the player");
    }

    // Throws with the path in the message, so a renamed object fails the test by name instead of
    // through a null pointer. Hidden objects must be found too, since many checks ask whether
    // something is hidden.
    GameObject& at(const std::string& path) {
        GameObject* o = world.findByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    // T must have a kTypeName, which is used to name the missing component in the error.
    template <class T> T& on(const std::string& path) {
        T* t = at(path).getComponent<T>();
        if (!t) throw std::runtime_error(path + " has no " + std::string(T::kTypeName));
        return *t;
    }
    // Throws for a path that no longer resolves, so it tells hidden from shown but cannot be asked
    // about a destroyed object; gone() is for that.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    PickUp& hand() { return on<PickUp>(kRay); }
    InventoryController& carried() { return on<InventoryController>("GameController"); }
    void frames(int n) { world.runFrames(n, kFrame); }

    // A copy of an item's template held still in the middle of the view, as one lying on a
    // table in front of the player would be.
    GameObject& inView(const std::string& templateName) {
        // The ray's own transform serves as the eye: the copy sits 1.2 units along its forward
        // axis, where the next frame's ray meets it.
        Transform& eye = at(kRay).transform();
        GameObject& copy = world.instantiate(at("Templates/" + templateName),
                                             eye.position() + eye.forward() * 1.2f, Quat(1, 0, 0, 0));
        // A kinematic body does not fall, so the item is still in the ray when the next frames
        // run. The component is used without a check, so a template passed here must have a
        // Rigidbody.
        copy.getComponent<Rigidbody>()->setKinematic(true);
        return copy;
    }
    // One of the house's own items brought before the eye.
    void bringIntoView(GameObject& item) {
        Transform& eye = at(kRay).transform();
        item.transform().setPosition(eye.position() + eye.forward() * 1.2f);
        item.getComponent<Rigidbody>()->setKinematic(true);
    }
    void lookAway(GameObject& item) { item.transform().setPosition({0, -100, 0}); }
    // A tap on the hand button as the player makes it: nothing when the button is hidden.
    bool tapHand() { return on<Button>("Canvas/pickUpButton").click(); }
    // Like tapHand, returns whether the click was accepted; the inventory acts on it in a later
    // frame, so callers run one before reading flags.
    bool tapDrop() { return on<Button>("Canvas/dropObjectButton").click(); }
    // Looks at the item a frame (the hand button comes), taps, and lets the tap be handled.
    void take(const std::string& templateName) {
        // The frame between placing and tapping is what brings up the button, and the one after
        // the tap is what sets the flags. A failed assertion here leaves this helper but not the
        // calling test, which goes on and may report further failures.
        inView(templateName);
        frames(1);
        ASSERT_TRUE(tapHand()) << templateName << ": the hand button is up while it is in view";
        frames(1);
    }
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        // Matches the full name, so "newvas(Clone)" does not pick up "newvas2(Clone)". Objects
        // already marked destroyed are passed over even while the world still lists them.
        for (GameObject* o : world.allObjects())
            if (o->name() == name && !o->destroyed()) out.push_back(o);
        return out;
    }
    int count(const std::string& kind, const std::string& what) {
        int n = 0;
        // The rfind at position 0 is a prefix test: the entry must begin with the kind and a
        // space, then hold the wanted text somewhere. Nothing in this helper clears the log, so
        // the number covers the whole run. "shotgun-load-click" does not match
        // "shotgun-loaded-click", which lets the two sounds be counted apart.
        for (auto& e : world.log().entries())
            if (e.text.rfind(kind + " ", 0) == 0 && e.text.find(what) != std::string::npos) ++n;
        return n;
    }
    // Joins the fault entries rather than counting them, so a failed comparison prints what went
    // wrong.
    std::string faults() {
        std::string out;
        for (auto& e : world.log().entries())
            if (e.text.rfind("fault ", 0) == 0) out += e.text + "\n";
        return out;
    }

    // True once the path resolves to nothing, which is how a used-up object is told from one that
    // is merely hidden.
    bool gone(const std::string& path) { return world.findByPath(path) == nullptr; }

    World world;
};

class Carrying : public ::testing::Test, public House {};

// Each item's carried flag and the name of its template, a dropped copy being that name with
// "(Clone)", in the order in which the drop button looks for what is carried.
struct Dropped {
    // A pointer to member, so that one loop can set and read each item's flag on whichever
    // inventory it is given.
    bool InventoryController::*flag;
    const char* templateName;
};
using Inv = InventoryController;
// The row order is itself under test: it must follow the order in which CheckInventory looks, so a
// new item goes in at the matching place. The dart and the shell have no row, since the dart is
// put down together with the crossbow and the shell stays in the gun.
const std::vector<Dropped> kDropOrder = {
    {&Inv::haveAvbitare, "newAvbitare"},
    {&Inv::haveHammare, "newHammare"},
    {&Inv::havevas, "newvas"},
    {&Inv::havesafeKey, "newsafeKey"},
    {&Inv::haveexitKey, "newexitKey"},
    {&Inv::havehanglockKey, "newhanglockKey"},
    {&Inv::havepadlockCode, "newpadlockCode"},
    {&Inv::havearmborst, "newarmborst"},
    {&Inv::haveweaponKey, "newweaponKey"},
    {&Inv::havescrewdriver, "newscrewdriver"},
    {&Inv::haveplanka, "newplanka"},
    {&Inv::havebattery, "newbattery"},
    {&Inv::havetb1, "newtb1"},
    {&Inv::havetb2, "newtb2"},
    {&Inv::havetb3, "newtb3"},
    {&Inv::havetb4, "newtb4"},
    {&Inv::havevas2, "newvas2"},
    {&Inv::haveplayhouseKey, "newplayhouseKey"},
    {&Inv::havemelon, "newmelon"},
    {&Inv::haveteddy, "Teddy"},
    {&Inv::havekugg1, "newkugg1"},
    {&Inv::havekugg2, "newkugg2"},
    {&Inv::havemessage, "newmessage"},
    {&Inv::havebrunnsvev, "newbrunnsvev"},
    {&Inv::haveoldShotgun, "newoldShotgun"},
    {&Inv::havegunDel1, "newgunDel1"},
    {&Inv::havegunDel2, "newgunDel2"},
    {&Inv::havegunDel3, "newgunDel3"},
    {&Inv::havecarKey, "newcarKey"},
    {&Inv::havetopplock, "newtopplock"},
    {&Inv::havecarbattery, "newcarbattery"},
    {&Inv::havegascan, "newgascan"},
    {&Inv::havewrench, "newwrench"},
    {&Inv::havesparkplug, "newsparkplug"},
    {&Inv::havemeat, "newmeat"},
    {&Inv::havespecialkey, "newspecialkey"},
    {&Inv::havebook, "newbook"},
    {&Inv::havepepperspray, "newpepperspray"},
    {&Inv::haveremote, "newremote"},
    {&Inv::havebirdSeed, "newbirdSeed"},
    {&Inv::havefreezeTrap, "newfreezeTrap"},
};

// What a reference field of a component holds, by the field's name as the scene wires it.
GameObject* wiredTo(Component& c, std::string_view field) {
    // The component lists its own fields into f, each slot with a name, a type and a pointer to
    // the value. Reading through that list checks the wiring by the scene's field names without
    // needing a C++ member for each.
    Fields f;
    c.describe(f);
    for (const FieldSlot& slot : f.fields())
        if (slot.name == field) {
            // Null stands for two cases, a field that is no reference and a reference to nothing;
            // a name that is not found throws below.
            Value v = slot.type->get(slot.ptr);
            return v.is<RefValue>() ? v.as<RefValue>().object : nullptr;
        }
    throw std::runtime_error(std::string(c.typeName()) + " has no field " + std::string(field));
}

// Every item the hand knows lies somewhere in the house, tagged, and has a template of the same
// tag to be made again from; all but the dart have one hand copy, hidden, that the hand and the
// inventory both name.
TEST_F(Carrying, EveryItemLiesInTheHouseWithItsHandCopyAndTemplate) {
    // The tag the ray meets, then the field that names the hand copy on both PickUp and
    // InventoryController. The two are listed apart because they often differ, as with "hammer"
    // and "hammare" or "dpadlockCode" and "padlockCode".
    const std::vector<std::pair<std::string, std::string>> items = {
        {"avbitare", "avbitare"},
        {"hammer", "hammare"},
        {"vas", "vas"},
        {"vas2", "vas2"},
        {"safekey", "safeKey"},
        {"exitkey", "exitKey"},
        {"hanglockkey", "hanglockKey"},
        {"dpadlockCode", "padlockCode"},
        {"armborst", "armborst"},
        {"arrow", ""},
        {"weaponkey", "weaponKey"},
        {"screwdriver", "screwdriver"},
        {"plankawalk", "planka"},
        {"battery", "battery"},
        {"tb1", "tb1"},
        {"tb2", "tb2"},
        {"tb3", "tb3"},
        {"tb4", "tb4"},
        {"playhousekey", "playhouseKey"},
        {"melon", "melon"},
        {"teddy", "teddy"},
        {"kugg1", "kugg1"},
        {"kugg2", "kugg2"},
        {"message", "message"},
        {"brunnsvevpickup", "brunnsvev"},
        {"shotgun", "oldShotgun"},
        {"ammo", "ammo"},
        {"shotgunp1", "gunDel1"},
        {"shotgunp2", "gunDel2"},
        {"shotgunp3", "gunDel3"},
        {"carkey", "carKey"},
        {"topplock", "topplock"},
        {"carbattery", "carbattery"},
        {"gascan", "gascan"},
        {"wrench", "wrench"},
        {"sparkplug", "sparkplug"},
        {"meat", "meat"},
        {"specialkey", "specialkey"},
        {"book", "book"},
        {"pepperspray", "pepperspray"},
        {"remotecontrol", "remote"},
        {"birdseed", "birdSeed"},
        {"freezetrap", "freezeTrap"},
    };
    GameObject& templates = at("Templates");
    // Climbs from the object itself to the top of its parents, so the root counts as being under
    // itself.
    auto under = [](GameObject& o, GameObject& root) {
        for (Transform* t = &o.transform(); t; t = t->parent())
            if (&t->gameObject() == &root) return true;
        return false;
    };
    for (auto& [tag, handField] : items) {
        int inHouse = 0, asTemplate = 0;
        // An object with the tag counts as a template if it is below Templates and as lying in the
        // house otherwise, whether or not it is visible at the moment.
        for (GameObject* o : world.allObjects()) {
            if (o->tag() != tag) continue;
            ++(under(*o, templates) ? asTemplate : inHouse);
        }
        EXPECT_GE(inHouse, 1) << tag << " lies nowhere in the house";
        // The shell is never dropped: it stays in the gun.
        EXPECT_EQ(asTemplate, tag == "ammo" ? 0 : 1) << tag << "'s templates";
        if (handField.empty()) continue;
        GameObject* held = wiredTo(hand(), handField);
        ASSERT_NE(held, nullptr) << tag;
        // Compares the objects themselves, not their names: two look-alike copies would let the
        // hand show one while the inventory hides the other.
        EXPECT_EQ(held, wiredTo(carried(), handField))
            << tag << ": one hand copy for the hand and the inventory";
        EXPECT_TRUE(under(*held, at("Player/CameraShakeAnim/Main Camera/Hand")))
            << tag << " is held in the hand";
        // Asks for the object's own switch. A hidden parent would make activeInHierarchy false as
        // well and cover up a copy left switched on.
        EXPECT_FALSE(held->activeSelf()) << tag << "'s hand copy is hidden until it is carried";
    }
}

TEST_F(Carrying, ADropPutsDownOnlyTheFirstCarriedItemInTheDropOrder) {
    InventoryController& inv = carried();
    // With each flag in the list up at once, what a drop picks can depend only on the order it
    // searches in. The flags are set directly, so no hand copies or picked-up objects take part.
    for (const Dropped& d : kDropOrder)
        inv.*d.flag = true;
    for (std::size_t i = 0; i < kDropOrder.size(); ++i) {
        const std::string clone = std::string(kDropOrder[i].templateName) + "(Clone)";
        inv.CheckInventory();
        frames(1);
        // Drop i must clear flag i and leave the later ones alone. After the third drop, i is 2:
        // flags 0 to 2 are down, while index 3, the safe key, is still up.
        for (std::size_t j = 0; j < kDropOrder.size(); ++j)
            EXPECT_EQ(inv.*kDropOrder[j].flag, j > i)
                << "after " << i + 1 << " drops, " << kDropOrder[j].templateName;
        // No item was brought into view in this test, so a clone of this name can only come from
        // the drop. Those of earlier drops stay in the world under their own names.
        EXPECT_EQ(named(clone).size(), 1u) << clone << " is what drop " << i + 1 << " puts down";
    }
    EXPECT_EQ(faults(), "");
}

// Every item the hand takes from the house: shown in the hand while carried, and put down by the
// drop button as a copy that comes to rest on the floor in front of the player.
TEST_F(Carrying, EveryItemIsCarriedInTheHandAndDroppedOntoTheFloor) {
    InventoryController& inv = carried();
    // One pass per item in the same house, so each pass has to end with empty hands and no copy
    // left over for the next.
    for (const Dropped& d : kDropOrder) {
        const std::string name = d.templateName;
        take(name);
        EXPECT_TRUE(inv.*d.flag) << name << " is carried";
        EXPECT_TRUE(shown("Canvas/dropObjectButton")) << name;
        EXPECT_FALSE(shown("Canvas/mittenRing")) << name;
        ASSERT_TRUE(tapDrop()) << name;
        frames(1);
        EXPECT_FALSE(inv.*d.flag) << name << " is put down";
        EXPECT_FALSE(shown("Canvas/dropObjectButton")) << name;
        // Time for the fall from the drop point to end before the height is measured.
        world.runSeconds(2.5, kFrame);
        // The item that was taken had this same name, so exactly one copy also shows that picking
        // it up removed it from the world.
        auto copies = named(name + "(Clone)");
        ASSERT_EQ(copies.size(), 1u) << name;
        // The resting height must lie between 3.4 and 3.9: above the bedroom floor, yet within
        // half a unit of it, which rules out a copy left hanging at hand height.
        const float y = copies[0]->transform().position().y;
        EXPECT_GT(y, kUpperFloor) << name << " fell through the floor";
        EXPECT_LT(y, kUpperFloor + 0.5f) << name << " did not come down to the floor";
        // Cleared away so that the next item's view and count start without it.
        world.destroy(*copies[0]);
        frames(1);
    }
    EXPECT_EQ(faults(), "");
}

TEST_F(Carrying, TheHandCopyIsShownWhileCarriedAndTakingAnotherPutsTheFirstDown) {
    take("newHammare");
    EXPECT_TRUE(shown(kHand + "hammare"));
    EXPECT_EQ(count("sound", "pickup-object"), 1);
    // Read before the second take, since that take is what puts the hammer down here.
    const Vec3 drop = at("Player/dropPoint").transform().position();
    // The hand holds one item, so taking the key goes through the drop as well: the hammer's flag
    // and hand copy go off, and a hammer appears in the world without a tap on the drop button.
    take("newsafeKey");
    EXPECT_TRUE(carried().havesafeKey);
    EXPECT_FALSE(carried().haveHammare);
    EXPECT_FALSE(shown(kHand + "hammare"));
    EXPECT_TRUE(shown(kHand + "safeKey"));
    EXPECT_EQ(count("sound", "pickup-key"), 1) << "a key has a sound of its own";
    auto hammers = named("newHammare(Clone)");
    ASSERT_EQ(hammers.size(), 1u);
    // The exchange happened within the last frame, so the hammer has hardly begun to fall; the
    // 0.05 leaves room for that little.
    EXPECT_LT(glm::length(hammers[0]->transform().position() - drop), 0.05f) << "put down at the drop point";
}

// Facing a wall from close by, the drop point is inside it or beyond: what is put down stays on
// the player's side and comes down in the kitchen.
TEST_F(Carrying, AThingPutDownAgainstAWallStaysOnThePlayersSide) {
    constexpr float kNorthWall = 14; // the kitchen's outer wall
    take("newvas");
    ASSERT_TRUE(carried().havevas);
    GameObject& player = at("Player");
    // Stands 0.55 units short of the wall at z 14, on the ground floor; the zero angles turn the
    // player toward positive z, straight at it.
    player.transform().setPosition({3.5f, 1.4f, 13.45f});
    player.transform().setEulerAngles({0, 0, 0});
    frames(5);
    // Makes sure the case is the one meant: if the drop point were still inside the room, the rest
    // would pass without trying the wall.
    ASSERT_GT(at("Player/dropPoint").transform().position().z, kNorthWall) << "the drop point is outside";
    tapDrop();
    world.runSeconds(2, kFrame);
    auto vases = named("newvas(Clone)");
    // The vase taken at the start left the world when it was picked up, so this one is the vase
    // put down.
    ASSERT_EQ(vases.size(), 1u);
    const Vec3 p = vases[0]->transform().position();
    // Must end below z 13.95, a little clear of the wall, so a vase stuck in its face fails as
    // well as one that went through.
    EXPECT_LT(p.z, kNorthWall - 0.05f) << "in the kitchen";
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 1.2f) << "come down from the hand, onto the floor or what stands by the wall";
}

// The weapons and the things that change more than the hand when they are taken or put down.
TEST_F(Carrying, TheSpecialItems) {
    // One row is a whole scenario: act brings the house into a state through the same taps a
    // player makes, and check reads the result and may play on from there.
    struct Case {
        const char* what;
        std::function<void(House&)> act;
        std::function<void(House&)> check;
    };
    // Makes the act for rows that need one pick-up. The lambda keeps the bare pointer, which stays
    // valid because the names are string literals.
    auto takeIt = [](const char* name) { return [name](House& t) { t.take(name); }; };
    const std::vector<Case> cases = {
        {"a crossbow is taken empty", takeIt("newarmborst"),
         [](House& t) {
             EXPECT_TRUE(t.carried().havearmborst);
             // The crossbow's hand copy holds both looks, loaded and empty, and switches between
             // them; the dart on it and the arrow button go with the loaded one.
             EXPECT_TRUE(t.shown(kHand + "armborst/ArmborstOladdad"));
             EXPECT_FALSE(t.shown(kHand + "armborst/Armborstladdad"));
             EXPECT_FALSE(t.shown(kHand + "armborst/arrowArmborst"));
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/arrowButton"));
             EXPECT_EQ(t.count("sound", "pickup-crossbow"), 1);
         }},
        {"a dart without the crossbow stays where it is", takeIt("newArrow"),
         [](House& t) {
             EXPECT_FALSE(t.carried().haveArrow);
             EXPECT_TRUE(t.shown("Canvas/Hints/NeedTexts/NeedCrossbowText"));
             // The copy brought into view is the one that is left: it was neither taken nor
             // doubled.
             EXPECT_EQ(t.named("newArrow(Clone)").size(), 1u);
         }},
        {"a dart loads the empty crossbow",
         [](House& t) {
             t.take("newarmborst");
             t.take("newArrow");
         },
         [](House& t) {
             EXPECT_TRUE(t.carried().havearmborst) << "the crossbow stays in hand";
             EXPECT_TRUE(t.carried().haveArrow);
             EXPECT_TRUE(t.carried().armborstArrowOK);
             EXPECT_TRUE(t.named("newArrow(Clone)").empty());
             // Taking another item normally puts down the one in hand. The dart is the exception
             // while the crossbow is carried, and no crossbow in the world shows that the exchange
             // did not run.
             EXPECT_TRUE(t.named("newarmborst(Clone)").empty()) << "nothing was put down";
             EXPECT_TRUE(t.shown(kHand + "armborst/Armborstladdad"));
             EXPECT_TRUE(t.shown(kHand + "armborst/arrowArmborst"));
             EXPECT_FALSE(t.shown(kHand + "armborst/ArmborstOladdad"));
             EXPECT_TRUE(t.shown("Canvas/DiffButtons/arrowButton"));
             EXPECT_EQ(t.count("oneshot", "crossbow-load-click"), 1);
         }},
        {"a second dart changes places with the loaded one",
         [](House& t) {
             t.take("newarmborst");
             t.take("newArrow");
             t.take("newArrow");
         },
         [](House& t) {
             EXPECT_TRUE(t.carried().armborstArrowOK);
             // Two darts were brought into the world and one is in the crossbow, which leaves one.
             EXPECT_EQ(t.named("newArrow(Clone)").size(), 1u) << "one dart back in the world";
             // The count runs over both takes, so the single click is the first loading.
             EXPECT_EQ(t.count("oneshot", "crossbow-load-click"), 1) << "no second loading sound";
         }},
        {"the loaded crossbow is put down with its dart, and taken again empty",
         [](House& t) {
             t.take("newarmborst");
             t.take("newArrow");
             t.tapDrop();
             t.frames(1);
         },
         [](House& t) {
             EXPECT_FALSE(t.carried().havearmborst);
             EXPECT_FALSE(t.carried().haveArrow);
             // One drop clears three flags and makes two copies: the dart has no place of its own
             // in the drop order and goes down with the crossbow.
             EXPECT_FALSE(t.carried().armborstArrowOK);
             EXPECT_EQ(t.named("newarmborst(Clone)").size(), 1u);
             EXPECT_EQ(t.named("newArrow(Clone)").size(), 1u);
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/arrowButton"));
             // The dart is cleared so that it plays no part in the retake. The crossbow put down
             // stays where it is, and take() brings a fresh one before the eye.
             for (GameObject* dart : t.named("newArrow(Clone)"))
                 t.world.destroy(*dart);
             t.take("newarmborst");
             EXPECT_TRUE(t.shown(kHand + "armborst/ArmborstOladdad"));
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/arrowButton"));
         }},
        {"a shell without the shotgun stays where it is",
         [](House& t) {
             // Shells have no template to copy, so the house's own are moved into view.
             t.bringIntoView(t.at("Items/ammo"));
             t.frames(1);
             t.tapHand();
             t.frames(1);
         },
         [](House& t) {
             EXPECT_FALSE(t.hand().oldShotgunLoaded);
             EXPECT_TRUE(t.shown("Canvas/Hints/NeedTexts/NeedShotgunText"));
             // Would throw if the shell had been destroyed, so this also shows that the refusal
             // left it in the world.
             EXPECT_TRUE(t.shown("Items/ammo"));
         }},
        {"a shell loads the empty shotgun, and a second is refused",
         [](House& t) {
             t.take("newoldShotgun");
             // Both shells go through the same steps at the same spot. The first is used up and
             // leaves the view free; the second finds the gun loaded.
             for (const char* shell : {"Items/ammo", "Items/ammo2"}) {
                 t.bringIntoView(t.at(shell));
                 t.frames(1);
                 t.tapHand();
                 t.frames(1);
             }
         },
         [](House& t) {
             EXPECT_TRUE(t.hand().oldShotgunLoaded);
             EXPECT_TRUE(t.carried().haveoldShotgun);
             EXPECT_TRUE(t.shown(kHand + "oldShotgun/ammo"));
             EXPECT_TRUE(t.shown("Canvas/DiffButtons/shootButton"));
             EXPECT_TRUE(t.on<Animation>(kHand + "oldShotgun").isPlaying("Load"));
             // Two taps but one click: the refused shell does not sound like a loading.
             EXPECT_EQ(t.count("oneshot", "shotgun-load-click"), 1);
             EXPECT_TRUE(t.shown("Canvas/Hints/NeedTexts/ShotgunLoadedText"));
             EXPECT_TRUE(t.gone("Items/ammo")) << "the first shell went into the gun";
             EXPECT_FALSE(t.gone("Items/ammo2")) << "the second stays where it was";
         }},
        {"the loaded shotgun is put down and taken again loaded",
         [](House& t) {
             t.take("newoldShotgun");
             // Sets the state directly instead of spending a shell, because what matters here is
             // that the drop keeps it.
             t.hand().oldShotgunLoaded = true;
             t.tapDrop();
             t.frames(1);
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/shootButton"));
             // The gun put down is destroyed and a new copy taken, so the loaded state cannot have
             // come back with the object: it is kept on the hand's PickUp, across the drop.
             for (GameObject* gun : t.named("newoldShotgun(Clone)"))
                 t.world.destroy(*gun);
             t.take("newoldShotgun");
         },
         [](House& t) {
             EXPECT_TRUE(t.hand().oldShotgunLoaded);
             EXPECT_TRUE(t.shown(kHand + "oldShotgun/ammo"));
             EXPECT_TRUE(t.shown("Canvas/DiffButtons/shootButton"));
             EXPECT_TRUE(t.on<Animation>(kHand + "oldShotgun").isPlaying("Load"));
             EXPECT_EQ(t.count("oneshot", "shotgun-loaded-click"), 1);
             // The first take sounded empty and the second loaded, one click each, which shows
             // that the flag is read at every pick-up.
             EXPECT_EQ(t.count("oneshot", "shotgun-empty-click"), 1) << "the first time it was empty";
         }},
        {"the teddy tells Wendra, and putting it down tells her again", takeIt("Teddy"),
         [](House& t) {
             // The flag sits on Wendra's own component, apart from the inventory's, so both the
             // take and the drop have to write it or she acts on a teddy that is no longer
             // carried.
             EXPECT_TRUE(t.on<EnemyAIWendra>("WendraParent").playerHaveTeddy);
             EXPECT_EQ(t.count("sound", "pickup-teddy"), 1);
             t.tapDrop();
             t.frames(1);
             EXPECT_FALSE(t.on<EnemyAIWendra>("WendraParent").playerHaveTeddy);
         }},
        {"the car key is known to the car while carried", takeIt("newcarKey"),
         [](House& t) {
             // A second copy of the carried state again, this time on the car's component: the
             // drop has to take it down together with the inventory's flag.
             EXPECT_TRUE(t.on<checkTheCar>("GameController").playerHaveCarKey);
             t.tapDrop();
             t.frames(1);
             EXPECT_FALSE(t.on<checkTheCar>("GameController").playerHaveCarKey);
         }},
        {"the spray's button comes with the spray, not spraying",
         [](House& t) {
             // Set beforehand so that the later check proves the take resets it; a flag that was
             // down from the start would prove nothing.
             t.on<sprayPepper>("Canvas/DiffButtons/sprayButton").sprayTime = true;
             t.take("newpepperspray");
         },
         [](House& t) {
             EXPECT_TRUE(t.shown("Canvas/DiffButtons/sprayButton"));
             EXPECT_FALSE(t.on<sprayPepper>("Canvas/DiffButtons/sprayButton").sprayTime);
             t.tapDrop();
             t.frames(1);
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/sprayButton"));
         }},
        {"the remote's button comes and goes with the remote", takeIt("newremote"),
         [](House& t) {
             EXPECT_TRUE(t.shown("Canvas/DiffButtons/useRemoteButton"));
             t.tapDrop();
             t.frames(1);
             EXPECT_FALSE(t.shown("Canvas/DiffButtons/useRemoteButton"));
         }},
        {"the freeze trap is set down on the floor", takeIt("newfreezeTrap"),
         [](House& t) {
             // The trap has a drop point of its own, apart from the one the hammer is put down at,
             // and must be within 0.05 of it a frame after the drop.
             const Vec3 floor = t.at("Player/dropPointFreezeTrap").transform().position();
             t.tapDrop();
             t.frames(1);
             auto traps = t.named("newfreezeTrap(Clone)");
             ASSERT_EQ(traps.size(), 1u);
             EXPECT_LT(glm::length(traps[0]->transform().position() - floor), 0.05f);
         }},
        {"the melon's hint comes the first time only",
         [](House& t) {
             t.take("newmelon");
             EXPECT_TRUE(t.shown("Canvas/Hints/NeedTexts/somethingInsideMelonText"));
             t.tapDrop();
             t.frames(1);
             // Takes the first hint down at once. Otherwise it could still be up from the first
             // take, and its absence after the second would not be a fair test.
             t.carried().NoText();
             // The second melon is a new copy, so whether the hint has been given has to be
             // remembered outside the melon.
             for (GameObject* m : t.named("newmelon(Clone)"))
                 t.world.destroy(*m);
             t.take("newmelon");
         },
         [](House& t) {
             EXPECT_TRUE(t.carried().havemelon);
             EXPECT_FALSE(t.shown("Canvas/Hints/NeedTexts/somethingInsideMelonText"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A house of its own for each row, because the log counts, the loaded gun and the melon's
        // hint would otherwise carry over from the row before.
        House run;
        c.act(run);
        c.check(run);
        EXPECT_EQ(run.faults(), "");
    }
}

TEST_F(Carrying, ATapThatFindsNothingToActOnIsSpentInItsFrame) {
    GameObject& screwdriver = inView("newscrewdriver");
    frames(1);
    ASSERT_TRUE(shown("Canvas/pickUpButton"));
    // The tap lands as the view leaves the item: for nothing at all, then for a bare wall.
    lookAway(screwdriver);
    // No frame has run since the item left, so the button is still up and accepts the click; the
    // ray finds the item gone only in the next frame.
    ASSERT_TRUE(tapHand());
    frames(1);
    // The waiting tap has to be cleared even when the ray meets nothing to use it on.
    EXPECT_FALSE(hand().pickUp);
    EXPECT_FALSE(shown("Canvas/pickUpButton"));
    Transform& eye = at(kRay).transform();
    screwdriver.transform().setPosition(eye.position() + eye.forward() * 1.2f);
    // A tap that was still waiting would take the screwdriver in one of these frames, for it is
    // back in view with no new tap.
    frames(3);
    EXPECT_FALSE(carried().havescrewdriver) << "taken without a tap";
    EXPECT_TRUE(shown("Canvas/pickUpButton"));
    ASSERT_TRUE(tapHand());
    frames(1);
    EXPECT_TRUE(carried().havescrewdriver) << "the next tap takes it";
}

TEST_F(Carrying, WhileThePlayerIsTakenTheHandButtonStaysHidden) {
    inView("newbook");
    // Set before the first frame, so the button has had no chance to come up for the book.
    hand().playerTaken = true;
    frames(2);
    EXPECT_FALSE(shown("Canvas/pickUpButton"));
    EXPECT_FALSE(tapHand());
    hand().pickUp = true; // a tap already on its way
    frames(1);
    EXPECT_FALSE(carried().havebook);
    hand().playerTaken = false;
    // With the player free again and the book still in view, a tap that had been kept would now
    // take it; only the button may come back.
    frames(2);
    EXPECT_FALSE(carried().havebook) << "nor is that tap kept for later";
    EXPECT_TRUE(shown("Canvas/pickUpButton"));
}

// The two counts of three seconds: the hand's for a refusal, the inventory's for a pick-up or a
// drop, which takes the names and the hand button with it.
TEST_F(Carrying, TextsGoThreeSecondsAfterTheyCame) {
    const std::string need = "Canvas/Hints/NeedTexts/";
    GameObject& dart = inView("newArrow");
    frames(1);
    tapHand();
    frames(1);
    ASSERT_TRUE(shown(need + "NeedCrossbowText"));
    // The two runs bracket the limit: after 2.9 seconds the text must still be up, and after 3.1
    // it must be gone.
    world.runSeconds(2.9, kFrame);
    EXPECT_TRUE(shown(need + "NeedCrossbowText")) << "while still looking at the dart";
    // The name belongs to the view and not to the count, so it stays as long as the ray is on the
    // dart.
    EXPECT_TRUE(shown("Canvas/Hints/NameTexts/TranquilizerDartText"));
    world.runSeconds(0.2, kFrame);
    EXPECT_FALSE(shown(need + "NeedCrossbowText"));
    lookAway(dart);
    frames(1);
    EXPECT_FALSE(shown("Canvas/Hints/NameTexts/TranquilizerDartText")) << "a name goes as the view leaves";

    // A drop with nothing carried (a capture's) still starts the inventory's count, which hides
    // every text.
    InventoryController& inv = carried();
    // Switched on directly, one text of each group, to show that the inventory's count clears
    // texts it did not put up itself.
    at(need + "emptyPlateText").setActive(true);
    at("Canvas/Hints/NameTexts/bookText").setActive(true);
    const std::size_t objects = world.allObjects().size();
    inv.CheckInventory();
    frames(1);
    EXPECT_EQ(world.allObjects().size(), objects) << "nothing was put down";
    // One frame of the count has already run, so this brings it to 2.9 seconds; the next run takes
    // it to 3.1.
    world.runSeconds(2.9 - kFrame, kFrame);
    EXPECT_TRUE(shown(need + "emptyPlateText"));
    world.runSeconds(0.2, kFrame);
    EXPECT_FALSE(shown(need + "emptyPlateText"));
    EXPECT_FALSE(shown("Canvas/Hints/NameTexts/bookText"));
    // The count switches itself off when it ends, so the next call starts a full three seconds.
    EXPECT_FALSE(inv.textTimerOnOff);

    // Shows its text within the call, before a frame runs, and then uses the same three seconds.
    inv.PlanktextTimer();
    EXPECT_TRUE(shown(need + "MaybeUsePlanksText"));
    world.runSeconds(2.9, kFrame);
    EXPECT_TRUE(shown(need + "MaybeUsePlanksText"));
    world.runSeconds(0.2, kFrame);
    EXPECT_FALSE(shown(need + "MaybeUsePlanksText"));
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
