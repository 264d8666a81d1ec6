/*
 * Turns what the player looks at, plus a tap, into taking items and working locks, machines and
 * puzzles. A ray from the eye finds one object, and its tag is tried against the item table, then
 * the lock table, then the puzzle pieces. Taking an item sets its flag in the shared
 * InventoryController; lock and puzzle handlers test that flag later, and some clear it as the
 * item is used up. Progress goes out as flags on other components, such as the exit door and the
 * car. The tap lives in pickUp and lasts one update. start has to run before the first update,
 * because it prepares the ray's mask and the sound source.
 */
#include "house/PickUp.h"

#include "audio/OwnSource.h"
#include "audio/soundEffects.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "hazards/spiderControll.h"
#include "hazards/sprayPepper.h"
#include "house/CheckExitDoor.h"
#include "house/InventoryController.h"
#include "house/openDoors.h"
#include "house/playerVevar.h"
#include "house/prisonDoorOpenClose.h"
#include "house/skruvplatta.h"
#include "house/skruvplattaOutside.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wendra {

WENDRA_REGISTER_COMPONENT(PickUp);

// The lists are grouped by use: state and switches, buttons, sounds, hand copies beside their new
// counterparts, texts that ask for something, then texts that name something. References the house
// may lack go in the optional lists, so a field added here has to be put in the list that fits the
// scene.
void PickUp::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, Wendra, WendraStartPos, SeeRay, layerMask, playerTaken, pickUp,
                  dropObject, placeObject, playSound, oldShotgunLoaded, plankaHighlighted, playerInPrison,
                  haveSeenMelonText, kugg1OK, kugg2OK, textTimerOnOff, textTimer);
    WENDRA_FIELDS(f, pickUpButton, dropObjectButton, mittenRing, arrowButton, shootButton, sprayButton,
                  useRemoteButton, dropPoint, soundHolder, SpraysoundHolder);
    WENDRA_FIELDS(f, klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen,
                  hitCam, plockaUppObject, plockaUppNyckel, plockaUppCrossbow, placeBattery, pickUpTeddy,
                  placebrunnsvev, placeMelon, drarIspak, meatPlate, vind2Dooropen, vind2Lockopen,
                  pickUpGascan, skruva, fillSeed);
    WENDRA_FIELDS(f, avbitare, newAvbitare, hammare, newHammare, vas, newvas, vas2, newvas2, safeKey,
                  newsafeKey, exitKey, newexitKey, hanglockKey, newhanglockKey, padlockCode, newpadlockCode,
                  armborst, newarmborst, weaponKey, newweaponKey, screwdriver, newscrewdriver, planka,
                  newplanka, battery, newbattery, playhouseKey, newplayhouseKey, carKey, newcarKey, melon,
                  newmelon, teddy, newteddy, kugg1, newkugg1, kugg2, newkugg2, message, newmessage, brunnsvev,
                  newbrunnsvev, oldShotgun, newoldShotgun, gunDel1, newgunDel1, gunDel2, newgunDel2, gunDel3,
                  newgunDel3, topplock, newtopplock, carbattery, newcarbattery, gascan, newgascan, wrench,
                  newwrench, sparkplug, newsparkplug, meat, newmeat, specialkey, newspecialkey, book, newbook,
                  pepperspray, newpepperspray, remote, newremote, birdSeed, newbirdSeed, freezeTrap,
                  newfreezeTrap);
    WENDRA_FIELDS(f, tb1, newtb1, tb2, newtb2, tb3, newtb3, tb4, newtb4, newArrow, oldShotgunAnim, ammo,
                  arrowArmborst, Armborstladdad, ArmborstOladdad);
    WENDRA_FIELDS(f, NeedShotgunText, NeedhangLockKeyText, NeedpadlockCodeText, NeedhammerText,
                  NeedsafeKeyText, NeedAvbitarTongText, NeedHusnyckelText, NeedCrossbowText,
                  NeedweaponKeyText, NeedscrewdriverText, NeedbatteryText, NeedplayhouseKeyText,
                  cutThingsHereText, NeedWinchhandleText, NeedFindSwitchText, missinTavelbitarText,
                  NeedcarKeyText, NeedCarBatteryText, NeedSparkPlugText, emptyPlateText, emptyBowlText,
                  NeedEnginePartText, NeedWrenchText, NeedGasolineText, NeedSpecialKeyText,
                  NeedRemoteControlText, CantopenDoorYetText, SomethingMissingHereText,
                  somethingInsideMelonText, ShotgunLoadedText, MaybePutSomethingHereText, MaybeUsePlanksText);
    WENDRA_FIELDS(f, hangLockKeyText, padlockCodeText, hammerText, safeKeyText, AvbitarTongText,
                  HusnyckelText, CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText,
                  plankText, batteryText, tavelbitText, playhouseKeyText, melonText, teddyText, cogwheelText,
                  winchhandleText, PartOfShotgunText, ShotgunText, AmmoText, carKeyText, EnginePartText,
                  SparkPlugText, GasolineCanText, CarBatteryText, WrenchText, MeatText, specialKeyText,
                  bookText, peppersprayText, RemoteControlText, BirdSeedText, freezeTrapText);
    WENDRA_FIELDS(f, doorRayHolder, spider, prisonDoor);
    // Not in the house until the plank over the hole is built.
    WENDRA_OPTIONAL_FIELDS(f, placeObjectButton, dropPointPlanka, highlightedPlanka, highlightedPlankaTrigger,
                           plankaHole);
    // Not in the house until the weapons are built.
    WENDRA_OPTIONAL_FIELDS(f, shootArrowRay, shootRay, sprayParticle);
    // The front door's locks, the store room's lock and the cell's camera are in the house; the
    // attic's fan and board, the car's engine, the spider's plate, the bookshelf, the screw
    // plates, the playhouse, the guillotine, the well and the crow are not yet.
    WENDRA_OPTIONAL_FIELDS(f, avklipptKabelCellar, avklipptKabelVind, KabelVind, avklipptKabel, fan,
                           fanCollider, LampaDoor1, LampaDoor2, Bom, DdoorLock, topplockInPlace,
                           carbatteryInPlace, sparkPlugInPlace, sparkPlugCable, meatOnPlate, spiderTrigger,
                           specialkeyLock, specialkeyDoor, specialkeyInPlace, secretWall, bookInPlace,
                           skruvPlatta, skruvPlattaOutside, kamera, kameraBroken, kameraSeeTrigger, galler,
                           gallerColliders, batteryOnPlace, batterySpak, playhouseDoor, giljoCutArea,
                           melonInPlace, giljotin, playHouseLucka, kugg1inPlace, kugg2inPlace,
                           brunnsvevInPlace, brunnsvevsHolder, extremeLockOn, extremeLockOff, crow);
    WENDRA_OPS(f, audio);
}

// What the hand takes by the tag of what it looks at: the name shown meanwhile, the flag that
// says it is carried, the copy shown in the hand and the sound of taking it. The dart and the
// shell go into the weapons rather than the hand, and are taken apart from these.
struct PickUp::Item {
    std::string_view tag;
    Ref<GameObject> PickUp::*nameText; // null: nothing names it
    // Points at a flag inside InventoryController, so the row holds no state of its own. It also
    // identifies the item: take and useUp compare these pointers instead of tags.
    bool InventoryController::*carried;
    // Null together with carried and sound in the arrow and ammo rows, which therefore must not
    // reach take.
    Ref<GameObject> PickUp::*hand;
    AudioClipRef PickUp::*sound;
};

namespace {

using Inv = InventoryController;
using P = PickUp;

// Trace of one row: a thing tagged "hammer" shows hammerText while looked at; a tap sets
// haveHammare, shows hammare in the hand and plays plockaUppObject. These tags are matched before
// the locks', so they have to differ from them: "battery" is the item and "batteryholder" the
// place it goes. The array size is written out by hand, and a size larger than the list would add
// rows with an empty tag and null pointers.
constexpr std::array<PickUp::Item, 43> kItems{{
    {"avbitare", &P::AvbitarTongText, &Inv::haveAvbitare, &P::avbitare, &P::plockaUppObject},
    {"hammer", &P::hammerText, &Inv::haveHammare, &P::hammare, &P::plockaUppObject},
    {"vas", nullptr, &Inv::havevas, &P::vas, &P::plockaUppObject},
    {"vas2", nullptr, &Inv::havevas2, &P::vas2, &P::plockaUppObject},
    {"safekey", &P::safeKeyText, &Inv::havesafeKey, &P::safeKey, &P::plockaUppNyckel},
    {"exitkey", &P::HusnyckelText, &Inv::haveexitKey, &P::exitKey, &P::plockaUppNyckel},
    {"hanglockkey", &P::hangLockKeyText, &Inv::havehanglockKey, &P::hanglockKey, &P::plockaUppNyckel},
    {"dpadlockCode", &P::padlockCodeText, &Inv::havepadlockCode, &P::padlockCode, &P::plockaUppObject},
    {"armborst", &P::CrossbowText, &Inv::havearmborst, &P::armborst, &P::plockaUppCrossbow},
    {"weaponkey", &P::weaponKeyText, &Inv::haveweaponKey, &P::weaponKey, &P::plockaUppObject},
    {"screwdriver", &P::screwdriverText, &Inv::havescrewdriver, &P::screwdriver, &P::plockaUppObject},
    {"plankawalk", &P::plankText, &Inv::haveplanka, &P::planka, &P::plockaUppObject},
    {"battery", &P::batteryText, &Inv::havebattery, &P::battery, &P::plockaUppObject},
    {"tb1", &P::tavelbitText, &Inv::havetb1, &P::tb1, &P::plockaUppObject},
    {"tb2", &P::tavelbitText, &Inv::havetb2, &P::tb2, &P::plockaUppObject},
    {"tb3", &P::tavelbitText, &Inv::havetb3, &P::tb3, &P::plockaUppObject},
    {"tb4", &P::tavelbitText, &Inv::havetb4, &P::tb4, &P::plockaUppObject},
    {"playhousekey", &P::playhouseKeyText, &Inv::haveplayhouseKey, &P::playhouseKey, &P::plockaUppNyckel},
    {"melon", &P::melonText, &Inv::havemelon, &P::melon, &P::plockaUppObject},
    {"teddy", &P::teddyText, &Inv::haveteddy, &P::teddy, &P::pickUpTeddy},
    {"kugg1", &P::cogwheelText, &Inv::havekugg1, &P::kugg1, &P::plockaUppObject},
    {"kugg2", &P::cogwheelText, &Inv::havekugg2, &P::kugg2, &P::plockaUppObject},
    {"message", nullptr, &Inv::havemessage, &P::message, &P::plockaUppObject},
    {"brunnsvevpickup", &P::winchhandleText, &Inv::havebrunnsvev, &P::brunnsvev, &P::plockaUppObject},
    {"shotgun", &P::ShotgunText, &Inv::haveoldShotgun, &P::oldShotgun, &P::plockaUppObject},
    {"shotgunp1", &P::PartOfShotgunText, &Inv::havegunDel1, &P::gunDel1, &P::plockaUppObject},
    {"shotgunp2", &P::PartOfShotgunText, &Inv::havegunDel2, &P::gunDel2, &P::plockaUppObject},
    {"shotgunp3", &P::PartOfShotgunText, &Inv::havegunDel3, &P::gunDel3, &P::plockaUppObject},
    {"carkey", &P::carKeyText, &Inv::havecarKey, &P::carKey, &P::plockaUppObject},
    {"topplock", &P::EnginePartText, &Inv::havetopplock, &P::topplock, &P::plockaUppObject},
    {"carbattery", &P::CarBatteryText, &Inv::havecarbattery, &P::carbattery, &P::plockaUppObject},
    {"gascan", &P::GasolineCanText, &Inv::havegascan, &P::gascan, &P::pickUpGascan},
    {"wrench", &P::WrenchText, &Inv::havewrench, &P::wrench, &P::plockaUppObject},
    {"sparkplug", &P::SparkPlugText, &Inv::havesparkplug, &P::sparkplug, &P::plockaUppObject},
    {"meat", &P::MeatText, &Inv::havemeat, &P::meat, &P::plockaUppObject},
    {"specialkey", &P::specialKeyText, &Inv::havespecialkey, &P::specialkey, &P::plockaUppObject},
    {"book", &P::bookText, &Inv::havebook, &P::book, &P::plockaUppObject},
    {"pepperspray", &P::peppersprayText, &Inv::havepepperspray, &P::pepperspray, &P::plockaUppObject},
    {"remotecontrol", &P::RemoteControlText, &Inv::haveremote, &P::remote, &P::plockaUppObject},
    {"birdseed", &P::BirdSeedText, &Inv::havebirdSeed, &P::birdSeed, &P::plockaUppObject},
    {"freezetrap", &P::freezeTrapText, &Inv::havefreezeTrap, &P::freezeTrap, &P::plockaUppObject},
    // Taken into the weapons: these rows only name them.
    {"arrow", &P::TranquilizerDartText, nullptr, nullptr, nullptr},
    {"ammo", &P::AmmoText, nullptr, nullptr, nullptr},
}};

// Uses the reference without testing it, so it is meant for objects the scene must have;
// showIfThere lets an unset one pass.
void show(Ref<GameObject>& o, bool on = true) {
    o->setActive(on);
}
// The weapons' aims and the spray's cloud are not in every house yet.
void showIfThere(Ref<GameObject>& o, bool on = true) {
    if (o) o->setActive(on);
}

} // namespace

// Must run once: inverting the mask a second time would make the ray meet just the layers it
// should pass through. If the scene names bit 3 alone, the mask becomes every bit except bit 3.
void PickUp::start() {
    // The scene names the layers the ray passes through; the ray meets all the others.
    layerMask = ~layerMask;
    source_ = audio::ownSource(*this);
}

// Looks the component up on first use and keeps it for later calls. When gameController carries
// none, the empty reference is given a text with this object's path and the field at fault before
// it is dereferenced, and the lookup is tried again on the next call.
InventoryController& PickUp::inventory() {
    if (!inventory_) {
        inventory_ = gameController->getComponent<InventoryController>();
        if (!inventory_)
            inventory_.setSite(world().internSite(objectPath(&gameObject()) +
                                                  ".PickUp.gameController (carries no InventoryController)"));
    }
    return *inventory_;
}

void PickUp::update(float dt) {
    // While the player is taken no ray is cast, so nothing can be picked up or worked; the text
    // timer below still runs.
    if (playerTaken)
        show(pickUpButton, false);
    else
        look();
    // A tap is for what is in view as it is handled: one that found nothing to act on is spent,
    // not kept for whatever the player looks at next.
    pickUp = false;

    // One timer serves all the passing texts. It counts only while textTimerOnOff is set and goes
    // back to zero as it runs out, so the next text starts from a full span.
    if (textTimerOnOff) {
        textTimer += dt;
        if (textTimer > kTextSeconds) {
            textTimer = 0;
            textTimerOnOff = false;
            inventory().NoText();
        }
    }
}

// Does one look: finds the object in front of the eye and hands it to the first group that knows
// its tag. Runs whether or not there was a tap, because the names and the ring follow the gaze.
void PickUp::look() {
    Transform& eye = SeeRay->transform();
    // Anything farther than kReach counts as nothing in view. The mask is cast to unsigned because
    // the inverted field is a set of bits, not a number.
    auto hit = Physics::raycast(world(), eye.position(), eye.forward(), kReach, std::uint32_t(layerMask));
    // Looking at nothing has to clear the hand signs here, since no handler runs that could do it.
    if (!hit) {
        show(pickUpButton, false);
        show(mittenRing, false);
        inventory().NoObjectText();
        return;
    }
    GameObject& thing = *hit->gameObject;
    // The first matching row ends the look, so neither the locks nor the puzzles see a thing that
    // is an item.
    for (const Item& item : kItems)
        if (thing.compareTag(item.tag)) {
            // These two rows have null pointers for flag, hand and sound, which take would
            // dereference; they must be sorted out before it.
            if (item.tag == "arrow")
                takeArrow(thing);
            else if (item.tag == "ammo")
                takeShell(thing);
            else
                take(thing, item);
            return;
        }
    // True means the tag was known, even if no tap came or the tap was refused. The object texts
    // are then left as the handler set them.
    if (work(thing)) return;
    // The puzzles' own pieces are looked for here, after the locks and machines.
    if (workPuzzle(thing)) return;
    inventory().NoObjectText();
}

// Called on every look at a known thing, tap or not. A null pointer stands for a thing with no
// name to show, such as a lock or the vases.
void PickUp::lookingAt(Ref<GameObject>* nameText) {
    show(pickUpButton);
    show(mittenRing);
    if (nameText) show(*nameText);
}

void PickUp::playOnce(AudioClipRef& clip) {
    source_->playOneShot(clip);
}

// The old text is cleared and the timer set to zero before the new text is shown, so texts do not
// overlap and the new one gets its full time even if another was half way through.
void PickUp::refuse(Ref<GameObject>& needText) {
    inventory().NoText();
    textTimer = 0;
    show(needText);
    textTimerOnOff = true;
}

// Works in two stages: each look shows the name and the ring, and a tap then moves the item from
// the world to the hand. The part after the tap sets the flag, removes the thing, shows the hand
// copy and settles whatever else that item needs.
void PickUp::take(GameObject& thing, const Item& item) {
    Ref<GameObject>* name = item.nameText ? &(this->*item.nameText) : nullptr;
    lookingAt(name);
    if (!pickUp) return;
    pickUp = false;
    InventoryController& carried = inventory();
    // Runs before the new flag is set, so it sees what was carried before this item. Setting the
    // flag first would make the new item part of that check.
    carried.CheckInventory();
    carried.*item.carried = true;
    // From here on thing must not be used; the rest of the method works from the table row alone.
    world().destroy(thing);
    show(this->*item.hand);

    // Items with extra effects are told apart by their flag pointer, which needs no second
    // comparison of tags. Items without a branch below need only the table's data.
    const bool InventoryController::*flag = item.carried;
    if (flag == &Inv::havearmborst) {
        // A crossbow picked up is empty: its dart, if it had one, was dropped beside it.
        show(arrowButton, false);
        // The crossbow's signs are set as one group: button, dart and loaded model off, unloaded
        // model on. takeArrow sets the same four the other way round.
        show(arrowArmborst, false);
        show(Armborstladdad, false);
        show(ArmborstOladdad);
    } else if (flag == &Inv::havemelon) {
        // Reset on every melon, while the hint itself is shown just once because haveSeenMelonText
        // stays set. A text already on screen therefore gets its time over again.
        textTimer = 0;
        if (!haveSeenMelonText) {
            haveSeenMelonText = true;
            show(somethingInsideMelonText);
            textTimerOnOff = true;
        }
    } else if (flag == &Inv::haveteddy) {
        Wendra->playerHaveTeddy = true;
    } else if (flag == &Inv::haveoldShotgun) {
        // The shell stays in the gun while it lies about.
        if (oldShotgunLoaded) {
            // oldShotgunLoaded outlives the gun being put down, so the shell, the clip, the shoot
            // button and the aim are all rebuilt from it here. The empty branch undoes the same
            // signs, which may be left from an earlier loaded gun.
            show(ammo);
            oldShotgunAnim->play("Load");
            show(shootButton);
            showIfThere(shootRay);
            soundHolder->loadedPickup();
        } else {
            oldShotgunAnim->play("OpenEmpty");
            show(shootButton, false);
            showIfThere(shootRay, false);
            show(ammo, false);
            soundHolder->emptyShotgun();
        }
    } else if (flag == &Inv::havecarKey) {
        // The car keeps its own flag for the key, so this is set in addition to havecarKey.
        carried.car().playerHaveCarKey = true;
    } else if (flag == &Inv::havepepperspray) {
        Ref<sprayPepper> spray(sprayButton->getComponent<sprayPepper>());
        if (!spray)
            spray.setSite(world().internSite(objectPath(&gameObject()) +
                                             ".PickUp.sprayButton (carries no sprayPepper)"));
        // The spray is put at rest, with its cloud hidden, before its button appears.
        spray->sprayTime = false;
        showIfThere(sprayParticle, false);
        show(sprayButton);
    } else if (flag == &Inv::haveremote) {
        show(useRemoteButton);
    }

    show(dropObjectButton);
    show(mittenRing, false);
    // lookingAt showed the name earlier in this same call. The thing is gone now, so the name is
    // taken down here and not left to the next look.
    if (name) show(*name, false);
    playOnce(this->*item.sound);
}

// Loads the dart into the crossbow instead of the hand, so it needs the crossbow carried and does
// not call CheckInventory. Without the crossbow the dart stays where it lies and the tap is
// answered with a text.
void PickUp::takeArrow(GameObject& thing) {
    lookingAt(&TranquilizerDartText);
    if (!pickUp) return;
    pickUp = false;
    InventoryController& carried = inventory();
    if (!carried.havearmborst) {
        refuse(NeedCrossbowText);
        return;
    }
    // A second dart changes places with the one in the crossbow, which is put down.
    if (carried.haveArrow)
        world().instantiate(newArrow->gameObject(), carried.placeToDrop(*dropPoint),
                            dropPoint->transform().rotation());
    // Read before the flag is raised, for the choice of sound at the end. With an empty crossbow
    // this is false and CrossbowLoad plays; with a dart already in it, the old dart has been put
    // down above and only the pick-up sound is heard.
    const bool loadedAlready = carried.haveArrow;
    carried.haveArrow = true;
    world().destroy(thing);
    show(arrowButton);
    showIfThere(shootArrowRay);
    show(arrowArmborst);
    show(Armborstladdad);
    show(ArmborstOladdad, false);
    show(mittenRing, false);
    // Set along with haveArrow for every dart taken, a swap included.
    carried.armborstArrowOK = true;
    show(TranquilizerDartText, false);
    playOnce(plockaUppObject);
    if (!loadedAlready) soundHolder->CrossbowLoad();
}

// Puts the shell into the shotgun. It has two refusals, no gun carried and gun already loaded, and
// both return before the shell is destroyed, so it can be taken later.
void PickUp::takeShell(GameObject& thing) {
    lookingAt(&AmmoText);
    if (!pickUp) return;
    pickUp = false;
    if (!inventory().haveoldShotgun) {
        refuse(NeedShotgunText);
        return;
    }
    // The gun holds one shell, and unlike the dart a second is not swapped in.
    if (oldShotgunLoaded) {
        refuse(ShotgunLoadedText);
        return;
    }
    // Kept here and not in the inventory, which lets take tell a loaded gun from an empty one when
    // it is picked up again.
    oldShotgunLoaded = true;
    world().destroy(thing);
    show(shootButton);
    showIfThere(shootRay);
    show(ammo);
    oldShotgunAnim->play("Load");
    show(mittenRing, false);
    show(AmmoText, false);
    playOnce(plockaUppObject);
    soundHolder->loadShotgun();
}

// Releases the guard that work and workPuzzle set before running a handler; both call it as they
// finish a pass.
void PickUp::audio() {
    playSound = false;
}

// ---- The puzzles the hand works, after the locks and machines.

namespace {
// The screw plates' screws by tag: which plate, which screw and the clip that turns it out.
struct Screw {
    std::string_view tag;
    bool outside;
    // Counted from 1 within its own plate, so it must be lowered by one before it is used as an
    // array index.
    int index;
    // Played on the screw itself. The four outside screws share one clip name, while the inside
    // ones have one each.
    const char* clip;
};
constexpr std::array<Screw, 6> kScrews{{
    {"screw1", false, 1, "Screw1Open"},
    {"screw2", false, 2, "Screw2Open"},
    {"screwout1", true, 1, "ELscrew"},
    {"screwout2", true, 2, "ELscrew"},
    {"screwout3", true, 3, "ELscrew"},
    {"screwout4", true, 4, "ELscrew"},
}};

} // namespace

// Handles the picture frame, the screws and the well. Returns false only for a tag it does not
// know, which tells look to clear the object texts.
bool PickUp::workPuzzle(GameObject& thing) {
    if (thing.compareTag("tavelbitar")) {
        // The frame takes the pieces by itself as the player comes near; the hand only says what
        // is still missing.
        startNewDay& day = on<startNewDay>(gameController, "gameController");
        // A finished frame asks for nothing more, so the button and the ring are hidden and no tap
        // is handled.
        if (day.allaTavelbitarOnPlace) {
            show(pickUpButton, false);
            show(mittenRing, false);
            return true;
        }
        lookingAt(nullptr);
        // Looking alone is enough to claim the thing: the hand is shown and true returned with
        // nothing changed.
        if (!pickUp) return true;
        pickUp = false;
        show(missinTavelbitarText);
        textTimerOnOff = true;
        return true;
    }

    const Screw* screw = nullptr;
    for (const Screw& s : kScrews)
        if (thing.compareTag(s.tag)) screw = &s;
    const bool well = thing.compareTag("brunn");
    // From here on exactly one of the two kinds applies, because a thing has one tag; the branches
    // below rely on it.
    if (!screw && !well) return false;

    lookingAt(nullptr);
    if (pickUp) {
        pickUp = false;
        InventoryController& carried = inventory();
        // The missing tool is checked before playSound, so a refusal is shown whatever state that
        // guard is in.
        if (screw && !carried.havescrewdriver) {
            refuse(NeedscrewdriverText);
        } else if (well && !carried.havebrunnsvev) {
            refuse(NeedWinchhandleText);
        } else if (!playSound) {
            playSound = true;
            if (screw) {
                if (auto* anim = thing.getComponent<Animation>()) anim->play(screw->clip);
                // Removing the tag makes the turned screw unknown to the next look, so it cannot
                // be undone twice.
                thing.setTag("Untagged");
                if (screw->outside) {
                    auto& plate = on<skruvplattaOutside>(skruvPlattaOutside, "skruvPlattaOutside");
                    // Gathers the four flags so the index can pick one. For "screwout3" the index
                    // is 3, so out[2] is skruv3, and the routine chosen below is Screw3Bort. An
                    // index outside 1 to 4 would write past the array.
                    const std::array<bool*, 4> out{&plate.skruv1, &plate.skruv2, &plate.skruv3,
                                                   &plate.skruv4};
                    *out[std::size_t(screw->index - 1)] = true;
                    // The flag is set before the routine is started, so the routine finds this
                    // screw already counted as out. The last branch takes any index other than 1,
                    // 2 or 3.
                    plate.startRoutine(screw->index == 1   ? plate.Screw1Bort()
                                       : screw->index == 2 ? plate.Screw2Bort()
                                       : screw->index == 3 ? plate.Screw3Bort()
                                                           : plate.Screw4Bort());
                } else {
                    // This plate has two screws, so anything but index 1 counts as the second. As
                    // outside, the flag comes before the routine.
                    auto& plate = on<skruvplatta>(skruvPlatta, "skruvPlatta");
                    (screw->index == 1 ? plate.skruv1 : plate.skruv2) = true;
                    plate.startRoutine(screw->index == 1 ? plate.Screw1Bort() : plate.Screw2Bort());
                }
            } else {
                show(brunnsvevInPlace);
                show(pickUpButton, false);
                // Tells the well's own component that the handle is fitted; turning it is that
                // component's work, not the hand's.
                on<playerVevar>(brunnsvevsHolder, "brunnsvevsHolder").vevInPlace = true;
                // All the colliders of the well's spot are switched off, not just the first, since
                // the object may have several. Its tag is left alone.
                for (Collider* c : thing.getComponents<Collider>())
                    c->setEnabled(false);
                playOnce(placebrunnsvev);
                // Clears the flag through the same pointer the item table uses, which is how the
                // hand copy is found and hidden.
                useUp(&InventoryController::havebrunnsvev);
                pickUp = false;
                dropObject = false;
                show(mittenRing, false);
            }
        }
    }
    audio();
    return true;
}

// ---------------------------------------------------------------- locks and machines
//
// What the hand works that stays where it is: a lock, a cable, a board, a machine, a place where
// a part fits. Each is known by its tag; a tap with the item it wants works it, one without says
// what it wants. The puzzles' own pieces (the picture frame, the screw plates, the guillotine,
// the well) are not among these rows: they are looked for after them.

struct PickUp::Lock {
    std::string_view tag;
    bool InventoryController::*needs;   // null: it wants nothing carried
    Ref<GameObject> PickUp::*needText;  // shown when it is not carried; null: the tap is only spent
    void (PickUp::*works)(GameObject&); // null: having the item does nothing here
    void (PickUp::*refused)();          // what a refusal does besides its text; may be null
};

// Fetches a component that the scene is expected to have on the holder. If it is absent, an empty
// reference is given a text before it is dereferenced: object path, ".PickUp.", the field name
// passed in, and the type wanted. The caller must pass the name of the same field it passes as
// holder, or that text will point to the wrong setting.
template <class T> T& PickUp::on(Ref<GameObject>& holder, const char* field) {
    T* c = holder->getComponent<T>();
    if (!c) {
        Ref<T> missing;
        missing.setSite(world().internSite(objectPath(&gameObject()) + ".PickUp." + field + " (carries no " +
                                           std::string(T::kTypeName) + ")"));
        return *missing;
    }
    return *c;
}

// Kept after the first lookup in the same way as inventory(). The handlers below use it to record
// which of the door's fastenings are done.
CheckExitDoor& PickUp::exitDoor() {
    if (!exitDoor_) {
        exitDoor_ = gameController->getComponent<CheckExitDoor>();
        if (!exitDoor_)
            exitDoor_.setSite(world().internSite(objectPath(&gameObject()) +
                                                 ".PickUp.gameController (carries no CheckExitDoor)"));
    }
    return *exitDoor_;
}

// Finds the row for the thing's tag, shows the hand signs, and on a tap either refuses or runs the
// row's handler. Returns false only when no row matches, which passes the thing on to workPuzzle.
bool PickUp::work(GameObject& thing) {
    using Inv = InventoryController;
    using P = PickUp;
    // Rows with the same needed item can share it: both "hanglock" and "hanglockgarage" want
    // havehanglockKey, and their handlers do not use the key up. A new row needs the array size
    // raised as well.
    static constexpr std::array<Lock, 30> kLocks{{
        {"bluekabel", &Inv::haveAvbitare, &P::NeedAvbitarTongText, &P::cutCable, nullptr},
        {"bluekabelcellar", &Inv::haveAvbitare, &P::NeedAvbitarTongText, &P::cutCableCellar, nullptr},
        {"bluekabelvind", &Inv::haveAvbitare, &P::NeedAvbitarTongText, &P::cutFanCable, nullptr},
        {"planka", &Inv::haveHammare, &P::NeedhammerText, &P::pullBoard, nullptr},
        {"plankavind", &Inv::haveHammare, &P::NeedhammerText, &P::pullAtticBoard, nullptr},
        {"exitdoor", &Inv::haveexitKey, &P::NeedHusnyckelText, &P::openExitDoor, &P::refuseLockedDoor},
        {"hanglock", &Inv::havehanglockKey, &P::NeedhangLockKeyText, &P::openPadlock, nullptr},
        {"hanglockgarage", &Inv::havehanglockKey, &P::NeedhangLockKeyText, &P::openGaragePadlock, nullptr},
        {"phpadlock", &Inv::haveplayhouseKey, &P::NeedplayhouseKeyText, &P::openPlayhousePadlock, nullptr},
        {"dpadlock", &Inv::havepadlockCode, &P::NeedpadlockCodeText, &P::openCodePadlock, nullptr},
        {"batteryholder", &Inv::havebattery, &P::NeedbatteryText, &P::powerBatteryLock,
         &P::refuseBatteryLock},
        {"safedoor", &Inv::havesafeKey, &P::NeedsafeKeyText, &P::openSafe, &P::refuseLockedSafe},
        // The cabinet rattles as the safe does.
        {"vapenskopdoor", &Inv::haveweaponKey, &P::NeedweaponKeyText, &P::openWeaponCabinet,
         &P::refuseLockedSafe},
        {"camera", &Inv::haveHammare, &P::NeedhammerText, &P::breakCamera, nullptr},
        // Either cogwheel will do; which one goes in is the fitting's business.
        {"stortkugg", nullptr, &P::SomethingMissingHereText, &P::fitCogwheel, nullptr},
        {"topplocksskruv", &Inv::havewrench, &P::NeedWrenchText, &P::undoEngineBolt, nullptr},
        {"topplockPlace", &Inv::havetopplock, &P::NeedEnginePartText, &P::fitEngineHead, nullptr},
        {"carbatteryPlace", &Inv::havecarbattery, &P::NeedCarBatteryText, &P::fitCarBattery, nullptr},
        {"sparkplugPlace", &Inv::havesparkplug, &P::NeedSparkPlugText, &P::fitSparkPlug, nullptr},
        {"platevind", &Inv::havemeat, &P::emptyPlateText, &P::feedSpider, nullptr},
        {"vind2lock", &Inv::havespecialkey, &P::NeedSpecialKeyText, &P::openAtticLock, nullptr},
        {"bookplace", &Inv::havebook, &P::MaybePutSomethingHereText, &P::shelveBook, nullptr},
        {"spak", nullptr, nullptr, &P::throwSwitch, nullptr},
        {"lockmotor", nullptr, &P::NeedFindSwitchText, nullptr, nullptr},
        // The remote is used with its own button.
        {"remoteLock", &Inv::haveremote, &P::NeedRemoteControlText, nullptr, nullptr},
        {"sprint1", nullptr, nullptr, &P::takeBar, nullptr},
        {"sprint2", nullptr, nullptr, &P::takeBar, nullptr},
        // Looked at, these show no hand: the cell's door is worked by the door button, a locked
        // small door by the remote.
        {"prisondoorlocked", nullptr, nullptr, nullptr, nullptr},
        {"smalldoorLocked", nullptr, nullptr, nullptr, nullptr},
        // The tank shows only the ring: it is filled with the can by the car's own controls.
        {"fueltankPlace", &Inv::havegascan, &P::NeedGasolineText, nullptr, nullptr},
    }};
    const Lock* row = nullptr;
    for (const Lock& l : kLocks)
        if (thing.compareTag(l.tag)) row = &l;
    if (!row) return false;

    // Known only so that the object is claimed here. The tap is dropped, and the method returns
    // before the hand signs are shown.
    if (row->tag == "prisondoorlocked") {
        show(mittenRing, false);
        pickUp = false;
        return true;
    }
    // Hides what an earlier look may have left on screen and returns before lookingAt could show
    // the button again.
    if (row->tag == "smalldoorLocked") {
        show(pickUpButton, false);
        show(RemoteControlText, false);
        return true;
    }
    if (row->tag == "fueltankPlace")
        show(mittenRing);
    else
        lookingAt(nullptr);
    if (pickUp) {
        // Spent before the handler runs, so one tap gives one action even when the handler leaves
        // the thing in place.
        pickUp = false;
        // The motor lock is worked only by its switch, wherever that is.
        bool has = row->tag != "lockmotor" && (!row->needs || inventory().*row->needs);
        // The row's null would otherwise count as having the part, so it is replaced by a test for
        // either wheel. fitCogwheel relies on at least one being carried.
        if (row->tag == "stortkugg") has = inventory().havekugg1 || inventory().havekugg2;
        if (!has && row->needText) {
            refuse(this->*row->needText);
            // Runs after the text is up and adds a sound or a movement, such as the rattle of a
            // locked door.
            if (row->refused) (this->*row->refused)();
        } else if (has && row->works && !playSound) {
            // Once for a tap, however many frames it is seen in.
            playSound = true;
            (this->*row->works)(thing);
        }
    }
    audio();
    return true;
}

// Empties the hand of a part that has been fitted: hides its copy, clears its flag and takes away
// the drop button. Handlers that do not call it, such as those for keys, pliers and hammer, leave
// the tool in the hand for the next use.
void PickUp::useUp(bool InventoryController::*carried) {
    // The table is searched by flag, so the caller names the item once and the hand copy cannot
    // get out of step with it.
    for (const Item& item : kItems)
        if (item.carried == carried) show(this->*item.hand, false);
    inventory().*carried = false;
    show(dropObjectButton, false);
}

// A body that is not kinematic is moved by physics, so a lock or board that was held still now
// falls. A thing without a body is left as it is.
void PickUp::loose(GameObject& thing) {
    if (Rigidbody* body = thing.getComponent<Rigidbody>()) body->setKinematic(false);
}

// Looks go by tag alone, so this retires a thing while leaving it in the scene. It is for things
// that stay visible; those that are destroyed do not need it.
void PickUp::untag(GameObject& thing) {
    thing.setTag("Untagged");
}

// The holder must be set; a holder without an Animation just does not move. soundOn treats a
// missing AudioSource the same way.
void PickUp::playOn(Ref<GameObject>& holder, const char* clip) {
    if (Animation* anim = holder->getComponent<Animation>()) anim->play(clip);
}

// The sound comes from the holder's own source, not from the hand's as with playOnce.
void PickUp::soundOn(Ref<GameObject>& holder, AudioClipRef& clip) {
    if (AudioSource* source = holder->getComponent<AudioSource>()) source->playOneShot(clip);
}

namespace {
// The colour is red 0, green 1, blue 0 at full opacity. It shows the player that one of the exit
// door's cables has been dealt with.
void turnGreen(Ref<GameObject>& lamp) {
    if (Renderer* r = lamp->getComponent<Renderer>()) r->setColor(Color{0, 1, 0, 1});
}
} // namespace

// The whole cable is destroyed and its cut model shown in its place, so no tag is left to work
// again. The lamp and the door's flag change together, which keeps what the player sees in line
// with what the door knows.
void PickUp::cutCable(GameObject& cable) {
    playOnce(klippKabel);
    turnGreen(LampaDoor1);
    exitDoor().lampa1ok = true;
    world().destroy(cable);
    show(avklipptKabel);
}

// The same steps as cutCable for the second lamp. Each cable has its own lamp, flag and cut model,
// so the two can be cut in either order.
void PickUp::cutCableCellar(GameObject& cable) {
    playOnce(klippKabel);
    turnGreen(LampaDoor2);
    exitDoor().lampa2ok = true;
    world().destroy(cable);
    show(avklipptKabelCellar);
}

// Leaves the exit door alone: it stops the fan and removes the collider that belongs to it. The
// cable destroyed is the KabelVind field, not the object that was hit, so that field has to refer
// to the tagged cable.
void PickUp::cutFanCable(GameObject&) {
    playOnce(klippKabel);
    if (Animation* spin = fan->getComponent<Animation>()) spin->stop("FanSpinn");
    show(fanCollider, false);
    world().destroy(*KabelVind);
    show(avklipptKabelVind);
}

// Counts pulls, not boards. The first pull, on whichever board, sets planka1Bort and leaves the
// tag, so that board can be hit again. The next pull, on the same board or another, sets
// planka2Bort and removes the tag of the board it hit.
void PickUp::pullBoard(GameObject& board) {
    CheckExitDoor& door = exitDoor();
    playOnce(taBortPlanka);
    if (!door.planka1Bort) {
        // The first board swings down on its last nail and can still be knocked off.
        loose(board);
        door.planka1Bort = true;
        return;
    }
    // The second comes off whole: free of its nail and falling, the one knocked off a hanging
    // board too.
    if (HingeJoint* nail = board.getComponent<HingeJoint>()) world().destroy(*nail);
    loose(board);
    door.planka2Bort = true;
    untag(board);
}

// The new tag belongs to the item table, so the next look treats the fallen board as something to
// carry. The same object goes from a thing that is worked to a thing that is taken.
void PickUp::pullAtticBoard(GameObject& board) {
    loose(board);
    playOnce(taBortPlanka);
    board.setTag("plankawalk");
}

// Having the key is all that is checked here. The rest is left to a routine run by CheckExitDoor,
// the component on which the cables, boards, padlocks, battery and switch have set their flags.
void PickUp::openExitDoor(GameObject&) {
    CheckExitDoor& door = exitDoor();
    door.startRoutine(door.openExitdoor());
}

void PickUp::refuseLockedDoor() {
    playOnce(doorLocked);
}

// Both the padlock and the bar it held are let go. The padlock stays in the scene and loses its
// tag, so it can lie on the floor without being unlocked again.
void PickUp::openPadlock(GameObject& padlock) {
    loose(padlock);
    if (Rigidbody* bar = Bom->getComponent<Rigidbody>()) bar->setKinematic(false);
    exitDoor().hangLockBort = true;
    playOnce(klippKabel);
    untag(padlock);
}

// The garage door is told through the door ray's own flag, not through the exit door.
void PickUp::openGaragePadlock(GameObject& padlock) {
    loose(padlock);
    doorRayHolder->garageportLock = true;
    playOnce(klippKabel);
    untag(padlock);
}

// The door starts to answer as a closed inner door once it has this tag; until then the padlock is
// what the hand works.
void PickUp::openPlayhousePadlock(GameObject& padlock) {
    loose(padlock);
    playhouseDoor->setTag("innerdoorClosed");
    playOnce(klippKabel);
    untag(padlock);
}

// The padlock itself falls, while the clip plays on the separate DdoorLock object.
void PickUp::openCodePadlock(GameObject& padlock) {
    loose(padlock);
    playOn(DdoorLock, "DlockAnim");
    exitDoor().DpadlockBort = true;
    playOnce(klippKabel);
    untag(padlock);
}

// Takes the battery out of the hand before showing the fitted one, so it is not seen in both
// places. The same lever that shows a refusal in refuseBatteryLock now plays its other clip.
void PickUp::powerBatteryLock(GameObject& holder) {
    if (Animation* lid = holder.getComponent<Animation>()) lid->play("BatteryLockOpen");
    exitDoor().batteryLockOk = true;
    playOn(batterySpak, "BattSpakOK");
    useUp(&InventoryController::havebattery);
    show(batteryOnPlace);
    playOnce(placeBattery);
    untag(holder);
}

void PickUp::refuseBatteryLock() {
    playOn(batterySpak, "BattSpakNotOK");
}

// Once open, the door loses its tag and is not worked again. The key stays in the hand.
void PickUp::openSafe(GameObject& door) {
    if (Animation* swing = door.getComponent<Animation>()) swing->play("safeDoorOpen");
    untag(door);
    playOnce(safeDoorOpen);
}

void PickUp::openWeaponCabinet(GameObject& door) {
    if (Animation* swing = door.getComponent<Animation>()) swing->play("VapenDoorOpen");
    untag(door);
    playOnce(vapenDoorOpen);
}

void PickUp::refuseLockedSafe() {
    playOnce(safeDoordoorLocked);
}

// The whole camera is swapped for its broken model. The trigger and the grating are changed only
// while the player is outside the cell; with playerInPrison set they stay as they are.
void PickUp::breakCamera(GameObject& camera) {
    show(kamera, false);
    show(kameraBroken);
    if (!playerInPrison) {
        show(kameraSeeTrigger, false);
        // The grating's own collider takes over as the separate gallerColliders object is hidden.
        if (Collider* grating = galler->getComponent<Collider>()) grating->setEnabled(true);
        show(gallerColliders, false);
    }
    untag(camera);
    playOnce(hitCam);
}

// Needs at least one wheel carried. If kugg1 is carried it goes in first; otherwise kugg2 is taken
// to be the one.
void PickUp::fitCogwheel(GameObject& axle) {
    InventoryController& carried = inventory();
    const bool first = carried.havekugg1;
    show(first ? kugg1inPlace : kugg2inPlace);
    (first ? kugg1OK : kugg2OK) = true;
    playOnce(placebrunnsvev);
    useUp(first ? &InventoryController::havekugg1 : &InventoryController::havekugg2);
    // dropObject is cleared with the tap, so no request to drop is left standing for a wheel that
    // has just left the hand.
    pickUp = dropObject = false;
    show(mittenRing, false);
    if (kugg1OK && kugg2OK) {
        playOn(playHouseLucka, "openToyLock");
        untag(axle);
    }
}

// The car counts the bolts. Destroying the bolt in the same step means each one adds exactly 1,
// and the wrench is kept for the others.
void PickUp::undoEngineBolt(GameObject& bolt) {
    inventory().car().topplocksskruvar += 1;
    world().destroy(bolt);
    playOnce(skruva);
}

// Shares its pattern with fitCarBattery: set the car's flag, show the fitted part, empty the hand,
// and destroy the empty place so that it can't ask for the part again.
void PickUp::fitEngineHead(GameObject& place) {
    inventory().car().topplockOK = true;
    show(topplockInPlace);
    useUp(&InventoryController::havetopplock);
    world().destroy(place);
    playOnce(drarIspak);
}

void PickUp::fitCarBattery(GameObject& place) {
    inventory().car().batteryOK = true;
    show(carbatteryInPlace);
    useUp(&InventoryController::havecarbattery);
    world().destroy(place);
    playOnce(drarIspak);
}

// The loose cable is hidden as the plug goes in. Unlike the other engine places, the socket stays
// in the scene.
void PickUp::fitSparkPlug(GameObject& place) {
    inventory().car().sparkplugOK = true;
    show(sparkPlugInPlace);
    show(sparkPlugCable, false);
    useUp(&InventoryController::havesparkplug);
    playOnce(drarIspak);
    // With the plug in, the socket asks for nothing more.
    untag(place);
}

// The spider is told of the food only if it is set and active, but the meat is laid out, the
// trigger hidden and the plate marker removed in any case, so the meat is spent either way.
void PickUp::feedSpider(GameObject& plate) {
    if (spider && spider->gameObject().activeInHierarchy()) spider->foodTime = true;
    playOnce(meatPlate);
    show(meatOnPlate);
    show(spiderTrigger, false);
    useUp(&InventoryController::havemeat);
    world().destroy(plate);
}

// Two objects move here, each with its own clip and its own sound source: first the lock, then the
// door behind it.
void PickUp::openAtticLock(GameObject& lock) {
    playOn(specialkeyLock, "vind2LockOpen");
    // The attic's door is an inner door of the house: unlocked, it swings open with its own clip
    // and shuts and opens from then on like the others.
    specialkeyDoor->setTag("innerdoorClosed");
    playOn(specialkeyDoor, "InnerdoorOpen");
    soundOn(specialkeyLock, vind2Lockopen);
    soundOn(specialkeyDoor, vind2Dooropen);
    show(specialkeyInPlace);
    useUp(&InventoryController::havespecialkey);
    untag(lock);
}

// Opens the wall and moves Wendra back to her start position. The wall, the book and the flag at
// the end do not depend on whether she could be moved.
void PickUp::shelveBook(GameObject& gap) {
    playOn(secretWall, "fakeWallMove");
    show(bookInPlace);
    useUp(&InventoryController::havebook);
    untag(gap);
    EnemyAIWendra& her = *Wendra;
    // Struck by a dart, by pepper or frozen, she is left where she is.
    if (!her.hitByArrow && !her.hitByPepper && !her.freeze) {
        GameObject& figure = her.gameObject();
        // She is inactive while her position changes and is made active again at the new place;
        // the order of these three steps has to stay.
        figure.setActive(false);
        figure.transform().setPosition(WendraStartPos->position());
        figure.setActive(true);
    }
    on<startNewDay>(gameController, "gameController").vorsantheMomAppeard = true;
}

// Its row wants nothing carried, so the first tap works it. Removing the tag keeps the switch from
// being thrown back, and the exit door's flag goes with the swap of the two lock signs.
void PickUp::throwSwitch(GameObject& lever) {
    if (Animation* arm = lever.getComponent<Animation>()) arm->play("Spak");
    untag(lever);
    exitDoor().extremeLockOk = true;
    show(extremeLockOn, false);
    show(extremeLockOff);
    playOnce(drarIspak);
}

void PickUp::takeBar(GameObject& bar) {
    if (Animation* out = bar.getComponent<Animation>()) out->play("sprintAnim");
    // Has to be read before the tag is removed. After untag the comparison would be false for both
    // bars, and both would set sprint2Bort.
    const bool first = bar.compareTag("sprint1");
    untag(bar);
    prisonDoorOpenClose& cell = on<prisonDoorOpenClose>(prisonDoor, "prisonDoor");
    (first ? cell.sprint1Bort : cell.sprint2Bort) = true;
}

} // namespace wendra
