#include "house/InventoryController.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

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
}

} // namespace wendra
