#include "house/PickUp.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/spiderControll.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"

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
}

} // namespace wendra
