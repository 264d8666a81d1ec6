#include "house/PickUp.h"

#include "audio/OwnSource.h"
#include "audio/soundEffects.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "hazards/spiderControll.h"
#include "hazards/sprayPepper.h"
#include "house/InventoryController.h"
#include "house/openDoors.h"
#include "house/playerVevar.h"
#include "house/skruvplatta.h"
#include "house/skruvplattaOutside.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wendra {

WENDRA_REGISTER_COMPONENT(PickUp);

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
    // Not in the house until the locks and machines the hand works are built: the exit door's
    // locks, the attic's fan and door, the car's engine, the spider's plate, the bookshelf, the
    // screw plates, the prison cell's camera and grating, the playhouse, the guillotine, the
    // well and the crow.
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
    bool InventoryController::*carried;
    Ref<GameObject> PickUp::*hand;
    AudioClipRef PickUp::*sound;
};

namespace {

using Inv = InventoryController;
using P = PickUp;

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

void show(Ref<GameObject>& o, bool on = true) {
    o->setActive(on);
}
// The weapons' aims and the spray's cloud are not in every house yet.
void showIfThere(Ref<GameObject>& o, bool on = true) {
    if (o) o->setActive(on);
}

} // namespace

void PickUp::start() {
    // The scene names the layers the ray passes through; the ray meets all the others.
    layerMask = ~layerMask;
    source_ = audio::ownSource(*this);
}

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
    if (playerTaken)
        show(pickUpButton, false);
    else
        look();
    // A tap is for what is in view as it is handled: one that found nothing to act on is spent,
    // not kept for whatever the player looks at next.
    pickUp = false;

    if (textTimerOnOff) {
        textTimer += dt;
        if (textTimer > kTextSeconds) {
            textTimer = 0;
            textTimerOnOff = false;
            inventory().NoText();
        }
    }
}

void PickUp::look() {
    Transform& eye = SeeRay->transform();
    auto hit = Physics::raycast(world(), eye.position(), eye.forward(), kReach, std::uint32_t(layerMask));
    if (!hit) {
        show(pickUpButton, false);
        show(mittenRing, false);
        inventory().NoObjectText();
        return;
    }
    GameObject& thing = *hit->gameObject;
    for (const Item& item : kItems)
        if (thing.compareTag(item.tag)) {
            if (item.tag == "arrow")
                takeArrow(thing);
            else if (item.tag == "ammo")
                takeShell(thing);
            else
                take(thing, item);
            return;
        }
    // The locks and machines the hand works are looked for here, after the items.
    if (workPuzzle(thing)) return;
    inventory().NoObjectText();
}

void PickUp::lookingAt(Ref<GameObject>* nameText) {
    show(pickUpButton);
    show(mittenRing);
    if (nameText) show(*nameText);
}

void PickUp::playOnce(AudioClipRef& clip) {
    source_->playOneShot(clip);
}

void PickUp::refuse(Ref<GameObject>& needText) {
    inventory().NoText();
    textTimer = 0;
    show(needText);
    textTimerOnOff = true;
}

void PickUp::take(GameObject& thing, const Item& item) {
    Ref<GameObject>* name = item.nameText ? &(this->*item.nameText) : nullptr;
    lookingAt(name);
    if (!pickUp) return;
    pickUp = false;
    InventoryController& carried = inventory();
    carried.CheckInventory();
    carried.*item.carried = true;
    world().destroy(thing);
    show(this->*item.hand);

    const bool InventoryController::*flag = item.carried;
    if (flag == &Inv::havearmborst) {
        // A crossbow picked up is empty: its dart, if it had one, was dropped beside it.
        show(arrowButton, false);
        show(arrowArmborst, false);
        show(Armborstladdad, false);
        show(ArmborstOladdad);
    } else if (flag == &Inv::havemelon) {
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
        carried.car().playerHaveCarKey = true;
    } else if (flag == &Inv::havepepperspray) {
        Ref<sprayPepper> spray(sprayButton->getComponent<sprayPepper>());
        if (!spray)
            spray.setSite(world().internSite(objectPath(&gameObject()) +
                                             ".PickUp.sprayButton (carries no sprayPepper)"));
        spray->sprayTime = false;
        showIfThere(sprayParticle, false);
        show(sprayButton);
    } else if (flag == &Inv::haveremote) {
        show(useRemoteButton);
    }

    show(dropObjectButton);
    show(mittenRing, false);
    if (name) show(*name, false);
    playOnce(this->*item.sound);
}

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
    const bool loadedAlready = carried.haveArrow;
    carried.haveArrow = true;
    world().destroy(thing);
    show(arrowButton);
    showIfThere(shootArrowRay);
    show(arrowArmborst);
    show(Armborstladdad);
    show(ArmborstOladdad, false);
    show(mittenRing, false);
    carried.armborstArrowOK = true;
    show(TranquilizerDartText, false);
    playOnce(plockaUppObject);
    if (!loadedAlready) soundHolder->CrossbowLoad();
}

void PickUp::takeShell(GameObject& thing) {
    lookingAt(&AmmoText);
    if (!pickUp) return;
    pickUp = false;
    if (!inventory().haveoldShotgun) {
        refuse(NeedShotgunText);
        return;
    }
    if (oldShotgunLoaded) {
        refuse(ShotgunLoadedText);
        return;
    }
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

void PickUp::audio() {
    playSound = false;
}

// ---- The puzzles the hand works, after the locks and machines.

namespace {
// The screw plates' screws by tag: which plate, which screw and the clip that turns it out.
struct Screw {
    std::string_view tag;
    bool outside;
    int index;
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

template <class Plate> Plate& plateOn(World& world, Ref<GameObject>& holder, const char* field) {
    Ref<Plate> plate(holder->getComponent<Plate>());
    if (!plate)
        plate.setSite(world.internSite(std::string("PickUp.") + field + " (carries no " +
                                       std::string(Plate::kTypeName) + ")"));
    return *plate;
}
} // namespace

void PickUp::useUp(Ref<GameObject>& hand, bool InventoryController::*carried) {
    show(hand, false);
    inventory().*carried = false;
    show(dropObjectButton, false);
}

bool PickUp::workPuzzle(GameObject& thing) {
    if (thing.compareTag("tavelbitar")) {
        // The frame takes the pieces by itself as the player comes near; the hand only says what
        // is still missing.
        startNewDay& day = plateOn<startNewDay>(world(), gameController, "gameController");
        if (day.allaTavelbitarOnPlace) {
            show(pickUpButton, false);
            show(mittenRing, false);
            return true;
        }
        lookingAt(nullptr);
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
    if (!screw && !well) return false;

    lookingAt(nullptr);
    if (pickUp) {
        pickUp = false;
        InventoryController& carried = inventory();
        if (screw && !carried.havescrewdriver) {
            refuse(NeedscrewdriverText);
        } else if (well && !carried.havebrunnsvev) {
            refuse(NeedWinchhandleText);
        } else if (!playSound) {
            playSound = true;
            if (screw) {
                if (auto* anim = thing.getComponent<Animation>()) anim->play(screw->clip);
                thing.setTag("Untagged");
                if (screw->outside) {
                    auto& plate =
                        plateOn<skruvplattaOutside>(world(), skruvPlattaOutside, "skruvPlattaOutside");
                    const std::array<bool*, 4> out{&plate.skruv1, &plate.skruv2, &plate.skruv3,
                                                   &plate.skruv4};
                    *out[std::size_t(screw->index - 1)] = true;
                    plate.startRoutine(screw->index == 1   ? plate.Screw1Bort()
                                       : screw->index == 2 ? plate.Screw2Bort()
                                       : screw->index == 3 ? plate.Screw3Bort()
                                                           : plate.Screw4Bort());
                } else {
                    auto& plate = plateOn<skruvplatta>(world(), skruvPlatta, "skruvPlatta");
                    (screw->index == 1 ? plate.skruv1 : plate.skruv2) = true;
                    plate.startRoutine(screw->index == 1 ? plate.Screw1Bort() : plate.Screw2Bort());
                }
            } else {
                show(brunnsvevInPlace);
                show(pickUpButton, false);
                plateOn<playerVevar>(world(), brunnsvevsHolder, "brunnsvevsHolder").vevInPlace = true;
                for (Collider* c : thing.getComponents<Collider>())
                    c->setEnabled(false);
                playOnce(placebrunnsvev);
                useUp(brunnsvev, &InventoryController::havebrunnsvev);
                pickUp = false;
                dropObject = false;
                show(mittenRing, false);
            }
        }
    }
    audio();
    return true;
}

} // namespace wendra
