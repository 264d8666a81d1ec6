/*
 * Tracks carried items as flags, each paired with a hand object and a template, and turns a drop
 * into a fresh copy of the template in the world. CheckInventory walks a fixed table to find what
 * is carried, hides and clears it, undoes what that item had switched on elsewhere, and sets the
 * text timer going. update runs that timer and then hides both groups of texts. placePlankaHole is
 * the other way an item leaves the hand here: the plank is used up and no copy is made.
 */
#include "house/InventoryController.h"

#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <array>

namespace wendra {

WENDRA_REGISTER_COMPONENT(InventoryController);

void InventoryController::describe(Fields& f) {
    WENDRA_FIELDS(f, Wendra, gameController, mittenRing, pickUpButton, dropPoint, dropPointFreezeTrap,
                  dropObjectButton, arrowButton, sprayButton, useRemoteButton, placeObject,
                  plankaHighlighted);
    WENDRA_FIELDS(f, tb1, newtb1, havetb1, tb2, newtb2, havetb2, tb3, newtb3, havetb3, tb4, newtb4, havetb4,
                  avbitare, newAvbitare, haveAvbitare, hammare, newHammare, haveHammare, vas, newvas, havevas,
                  vas2, newvas2, havevas2, safeKey, newsafeKey, havesafeKey, exitKey, newexitKey, haveexitKey,
                  hanglockKey, newhanglockKey, havehanglockKey, padlockCode, newpadlockCode, havepadlockCode,
                  armborst, newarmborst, havearmborst);
    // The dart has a template and flags but no hand object, as it is carried inside the crossbow.
    WENDRA_FIELDS(f, newArrow, haveArrow, armborstArrowOK);
    WENDRA_FIELDS(f, weaponKey, newweaponKey, haveweaponKey, screwdriver, newscrewdriver, havescrewdriver,
                  planka, newplanka, haveplanka, battery, newbattery, havebattery, playhouseKey,
                  newplayhouseKey, haveplayhouseKey, carKey, newcarKey, havecarKey, melon, newmelon,
                  havemelon, teddy, newteddy, haveteddy, kugg1, newkugg1, havekugg1, kugg2, newkugg2,
                  havekugg2, message, newmessage, havemessage, brunnsvev, newbrunnsvev, havebrunnsvev);
    WENDRA_FIELDS(f, oldShotgun, oldShotgunAnim, newoldShotgun, haveoldShotgun, oldShotgunLoaded, shootButton,
                  ammo);
    WENDRA_FIELDS(f, gunDel1, newgunDel1, havegunDel1, gunDel2, newgunDel2, havegunDel2, gunDel3, newgunDel3,
                  havegunDel3, topplock, newtopplock, havetopplock, carbattery, newcarbattery, havecarbattery,
                  gascan, newgascan, havegascan, wrench, newwrench, havewrench, sparkplug, newsparkplug,
                  havesparkplug, meat, newmeat, havemeat, specialkey, newspecialkey, havespecialkey, book,
                  newbook, havebook, pepperspray, newpepperspray, havepepperspray, remote, newremote,
                  haveremote, birdSeed, newbirdSeed, havebirdSeed, freezeTrap, newfreezeTrap, havefreezeTrap);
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
    WENDRA_FIELDS(f, textTimerOnOff, textTimer);
    // Not in the house until the plank over the hole is built.
    WENDRA_OPTIONAL_FIELDS(f, placeObjectButton, highlightedPlanka, highlightedPlankaTrigger, plankaHole);
    // Not in the house until the weapons are built.
    WENDRA_OPTIONAL_FIELDS(f, shootArrowRay, shootRay);
    WENDRA_OPS(f, CheckInventory, NoText, NoObjectText, PlanktextTimer);
}

// Found when the car key first comes or goes, so that a house without the car plays on until
// then, and is told once what is missing when it does.
checkTheCar& InventoryController::car() {
    // A component once found is kept in car_, so later calls skip the lookup; while none is found,
    // each call looks again.
    if (!car_) {
        car_ = gameController->getComponent<checkTheCar>();
        if (!car_)
            car_.setSite(world().internSite(objectPath(&gameObject()) +
                                            ".InventoryController.gameController (carries no checkTheCar)"));
    }
    return *car_;
}

void InventoryController::update(float dt) {
    // textTimer advances only while the flag is up, so an idle inventory does no work here.
    if (!textTimerOnOff) return;
    textTimer += dt;
    // The time must pass 3 s, not just reach it: with frames of 0.5 s the sixth brings it to
    // exactly 3.0 and nothing happens, and the seventh hides the texts.
    if (textTimer > kTextSeconds) {
        textTimer = 0;
        textTimerOnOff = false;
        NoText();
        NoObjectText();
    }
}

namespace {

using Inventory = InventoryController;

// What is put down when more than one thing is carried, first to last: only ever the first.
struct Carried {
    // Pointers to members, not to objects, so that one constant table serves any inventory;
    // CheckInventory applies them to itself with this->*.
    bool Inventory::*flag;
    Ref<GameObject> Inventory::*hand;
    Ref<Transform> Inventory::*itemTemplate;
};
// A new item that can be dropped needs a row here and the array size raised to match; a size
// larger than the rows would leave null member pointers at the end. Position decides priority:
// with both a hammer and tb1 flagged, the first tap drops the hammer and the next one tb1. The
// dart has no row, because it goes down with the crossbow.
constexpr std::array<Carried, 41> kDropOrder{{
    {&Inventory::haveAvbitare, &Inventory::avbitare, &Inventory::newAvbitare},
    {&Inventory::haveHammare, &Inventory::hammare, &Inventory::newHammare},
    {&Inventory::havevas, &Inventory::vas, &Inventory::newvas},
    {&Inventory::havesafeKey, &Inventory::safeKey, &Inventory::newsafeKey},
    {&Inventory::haveexitKey, &Inventory::exitKey, &Inventory::newexitKey},
    {&Inventory::havehanglockKey, &Inventory::hanglockKey, &Inventory::newhanglockKey},
    {&Inventory::havepadlockCode, &Inventory::padlockCode, &Inventory::newpadlockCode},
    {&Inventory::havearmborst, &Inventory::armborst, &Inventory::newarmborst},
    {&Inventory::haveweaponKey, &Inventory::weaponKey, &Inventory::newweaponKey},
    {&Inventory::havescrewdriver, &Inventory::screwdriver, &Inventory::newscrewdriver},
    {&Inventory::haveplanka, &Inventory::planka, &Inventory::newplanka},
    {&Inventory::havebattery, &Inventory::battery, &Inventory::newbattery},
    {&Inventory::havetb1, &Inventory::tb1, &Inventory::newtb1},
    {&Inventory::havetb2, &Inventory::tb2, &Inventory::newtb2},
    {&Inventory::havetb3, &Inventory::tb3, &Inventory::newtb3},
    {&Inventory::havetb4, &Inventory::tb4, &Inventory::newtb4},
    {&Inventory::havevas2, &Inventory::vas2, &Inventory::newvas2},
    {&Inventory::haveplayhouseKey, &Inventory::playhouseKey, &Inventory::newplayhouseKey},
    {&Inventory::havemelon, &Inventory::melon, &Inventory::newmelon},
    {&Inventory::haveteddy, &Inventory::teddy, &Inventory::newteddy},
    {&Inventory::havekugg1, &Inventory::kugg1, &Inventory::newkugg1},
    {&Inventory::havekugg2, &Inventory::kugg2, &Inventory::newkugg2},
    {&Inventory::havemessage, &Inventory::message, &Inventory::newmessage},
    {&Inventory::havebrunnsvev, &Inventory::brunnsvev, &Inventory::newbrunnsvev},
    {&Inventory::haveoldShotgun, &Inventory::oldShotgun, &Inventory::newoldShotgun},
    {&Inventory::havegunDel1, &Inventory::gunDel1, &Inventory::newgunDel1},
    {&Inventory::havegunDel2, &Inventory::gunDel2, &Inventory::newgunDel2},
    {&Inventory::havegunDel3, &Inventory::gunDel3, &Inventory::newgunDel3},
    {&Inventory::havecarKey, &Inventory::carKey, &Inventory::newcarKey},
    {&Inventory::havetopplock, &Inventory::topplock, &Inventory::newtopplock},
    {&Inventory::havecarbattery, &Inventory::carbattery, &Inventory::newcarbattery},
    {&Inventory::havegascan, &Inventory::gascan, &Inventory::newgascan},
    {&Inventory::havewrench, &Inventory::wrench, &Inventory::newwrench},
    {&Inventory::havesparkplug, &Inventory::sparkplug, &Inventory::newsparkplug},
    {&Inventory::havemeat, &Inventory::meat, &Inventory::newmeat},
    {&Inventory::havespecialkey, &Inventory::specialkey, &Inventory::newspecialkey},
    {&Inventory::havebook, &Inventory::book, &Inventory::newbook},
    {&Inventory::havepepperspray, &Inventory::pepperspray, &Inventory::newpepperspray},
    {&Inventory::haveremote, &Inventory::remote, &Inventory::newremote},
    {&Inventory::havebirdSeed, &Inventory::birdSeed, &Inventory::newbirdSeed},
    {&Inventory::havefreezeTrap, &Inventory::freezeTrap, &Inventory::newfreezeTrap},
}};

// For references every house must have; optional ones go through hideIfThere, which tests them
// first.
void hide(Ref<GameObject>& o) {
    o->setActive(false);
}
// The aims of the weapons are not in every house yet.
void hideIfThere(Ref<GameObject>& o) {
    if (o) o->setActive(false);
}

} // namespace

// Works out where an item can land by checking the straight line from the drop point's parent to
// the drop point. A point without a parent has nothing to measure from and is used as it stands.
Vec3 InventoryController::placeToDrop(GameObject& point) {
    Transform& at = point.transform();
    Transform* holder = at.parent();
    if (!holder) return at.position();
    // The drop point is out in front of the player; facing a wall from close by, it is inside the
    // wall or beyond it, and what is dropped there comes down on the wall's far side.
    const Vec3 from = holder->position(), to = at.position();
    // Leaves out the holder's own layer, since the line starts at the holder and could otherwise
    // stop on the holder's own collider. For a holder on layer 8 the mask is every bit but 256.
    // Anything else on that layer is passed through as well.
    const std::uint32_t others = kAllLayers & ~(1u << holder->gameObject().layer());
    auto hit = Physics::linecast(world(), from, to, others);
    if (!hit) return to;
    // Steps back from the hit towards the holder. With the drop point 1 m ahead and a wall at 0.6
    // m, the item lands at 0.45 m. The margin is measured along the line, so a wall met at a slant
    // leaves less than 0.15 m square to its face.
    return hit->point - glm::normalize(to - from) * kWallMargin;
}

void InventoryController::dropAt(Ref<Transform>& itemTemplate, GameObject& point) {
    // Only the position is adjusted for walls; the rotation is the drop point's own, whatever was
    // hit.
    world().instantiate(itemTemplate->gameObject(), placeToDrop(point), point.transform().rotation());
}

// Finds the first carried item in kDropOrder, takes it out of the hand and makes its copy in the
// world, then clears what other objects and buttons hold about it. An item that switches on a
// button, an aim or a flag elsewhere needs a branch here, or that would outlast the item.
void InventoryController::CheckInventory() {
    hide(dropObjectButton);
    for (const Carried& c : kDropOrder) {
        // Rows whose flag is down are skipped, so with empty hands the loop runs through without
        // dropping anything.
        if (!(this->*c.flag)) continue;
        hide(this->*c.hand);
        this->*c.flag = false;
        // Comparing member pointers tells which row this is, so the table needs no separate item
        // id; the branches below do the same.
        const bool trap = c.flag == &Inventory::havefreezeTrap;
        // The trap is set down on the floor, where it works, not dropped from the hand.
        dropAt(this->*c.itemTemplate, trap ? *dropPointFreezeTrap : *dropPoint);
        if (c.flag == &Inventory::havearmborst) {
            hide(arrowButton);
            hideIfThere(shootArrowRay);
            // A loaded dart becomes an object of its own beside the crossbow. Both flags must fall
            // with it, or the inventory would still count a dart as loaded while its copy lies on
            // the floor. An empty crossbow leaves them alone.
            if (armborstArrowOK) {
                dropAt(newArrow, *dropPoint);
                haveArrow = false;
                armborstArrowOK = false;
            }
        } else if (c.flag == &Inventory::haveplanka) {
            // Without the plank there is nothing to lay over the hole, so placing ends along with
            // the carrying.
            placeObject = false;
            hideIfThere(placeObjectButton);
        } else if (c.flag == &Inventory::haveteddy) {
            // Wendra holds her own copy of this fact, so it has to be cleared together with
            // haveteddy.
            Wendra->playerHaveTeddy = false;
        } else if (c.flag == &Inventory::haveoldShotgun) {
            // Loaded or not, the gun keeps its shell: the hand's flag says so, not this one.
            hide(shootButton);
            // The aim is optional, hence the checked form, while the shoot button is required.
            hideIfThere(shootRay);
        } else if (c.flag == &Inventory::havecarKey) {
            // The car keeps its own record of the key. Asking for it only in this branch means
            // that dropping any other item never needs a car.
            car().playerHaveCarKey = false;
        } else if (c.flag == &Inventory::havepepperspray) {
            hide(sprayButton);
        } else if (c.flag == &Inventory::haveremote) {
            hide(useRemoteButton);
        }
        // One item per call: anything else still flagged stays in the hand until the next call.
        break;
    }
    // Even with nothing to put down, the texts go a few seconds after the tap.
    textTimer = 0;
    // Together with the reset to 0, this gives the texts a full 3 s from this call, even if an
    // earlier count had already reached 2.9.
    textTimerOnOff = true;
}

void InventoryController::NoText() {
    // Hides the whole list without asking which text is up, so callers need not remember what they
    // showed. A new need text has to be added here as well as to describe, or the timer will not
    // take it down.
    for (Ref<GameObject>* t : {&NeedShotgunText,
                               &NeedhangLockKeyText,
                               &NeedpadlockCodeText,
                               &NeedhammerText,
                               &NeedsafeKeyText,
                               &NeedAvbitarTongText,
                               &NeedHusnyckelText,
                               &NeedCrossbowText,
                               &NeedweaponKeyText,
                               &NeedscrewdriverText,
                               &NeedbatteryText,
                               &NeedplayhouseKeyText,
                               &cutThingsHereText,
                               &NeedWinchhandleText,
                               &NeedFindSwitchText,
                               &missinTavelbitarText,
                               &NeedcarKeyText,
                               &NeedCarBatteryText,
                               &NeedSparkPlugText,
                               &emptyPlateText,
                               &emptyBowlText,
                               &NeedEnginePartText,
                               &NeedWrenchText,
                               &NeedGasolineText,
                               &NeedSpecialKeyText,
                               &NeedRemoteControlText,
                               &CantopenDoorYetText,
                               &SomethingMissingHereText,
                               &somethingInsideMelonText,
                               &ShotgunLoadedText,
                               &MaybePutSomethingHereText,
                               &MaybeUsePlanksText})
        hide(*t);
}

void InventoryController::NoObjectText() {
    hide(pickUpButton);
    // mittenRing refers to the Image, so it is the object carrying the image that is switched off.
    mittenRing->gameObject().setActive(false);
    // The list holds pointers to the references, so hide works on the fields themselves and no
    // reference is copied. emptyBowlText is in NoText's list too; hiding it twice when the timer
    // runs out does no harm.
    for (Ref<GameObject>* t :
         {&hangLockKeyText, &padlockCodeText, &hammerText, &safeKeyText, &AvbitarTongText, &HusnyckelText,
          &CrossbowText, &TranquilizerDartText, &weaponKeyText, &screwdriverText, &plankText, &batteryText,
          &tavelbitText, &playhouseKeyText, &melonText, &teddyText, &cogwheelText, &winchhandleText,
          &PartOfShotgunText, &ShotgunText, &AmmoText, &carKeyText, &EnginePartText, &SparkPlugText,
          &GasolineCanText, &CarBatteryText, &WrenchText, &MeatText, &specialKeyText, &bookText,
          &peppersprayText, &RemoteControlText, &BirdSeedText, &freezeTrapText,
          // Shown at the crow's bowl, it goes when the player looks away like a name does.
          &emptyBowlText})
        hide(*t);
}

// Shows the plank hint and lets update take it down. update leaves textTimer at 0 when a count
// ends, so a hint raised after that gets the full 3 s, while one raised during a running count
// shares the time that is left.
void InventoryController::PlanktextTimer() {
    MaybeUsePlanksText->setActive(true);
    textTimerOnOff = true;
}

void InventoryController::placePlankaHole() {
    // This flag is the only guard. The hole's objects and the place button are optional in
    // describe but used unchecked below, so it may be true only in a house that has them. Clearing
    // it next makes a second call do nothing.
    if (!plankaHighlighted) return;
    plankaHighlighted = false;
    highlightedPlanka->setActive(false);
    highlightedPlankaTrigger->setActive(false);
    // The laid plank is an object already in the house that is switched on here, in place of the
    // highlighted one and its trigger.
    plankaHole->setActive(true);
    planka->setActive(false);
    // The plank is spent, not dropped: were the flag left up, the next CheckInventory would make
    // another plank from the template.
    haveplanka = false;
    placeObject = false;
    placeObjectButton->setActive(false);
    // The hands are empty now, so the drop button goes too, as it does at the start of
    // CheckInventory.
    dropObjectButton->setActive(false);
    mittenRing->gameObject().setActive(false);
}

} // namespace wendra
