#pragma once
// The hand button and its view ray: what the player looks at within reach decides whether the
// hand button and the centre ring show and which name text is up, and a tap picks the item in
// view up (putting down what was carried first), or works the lock or the machine in view with
// the item carried, or says what it wants.
#include "platform/animation/Animation.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class AudioSource;
class CheckExitDoor;
class EnemyAIWendra;
class InventoryController;
class openDoors;
class soundEffects;
class spiderControll;

class PickUp : public Component {
    WENDRA_COMPONENT(PickUp)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    static constexpr float kReach = 5.0f;       // m the hand reaches along the view
    static constexpr float kTextSeconds = 3.0f; // a need text is up this long

    Ref<GameObject> gameController; // carries InventoryController, startNewDay, CheckExitDoor and checkTheCar
    Ref<EnemyAIWendra> Wendra;      // her brain
    Ref<Transform> WendraStartPos;  // where the book in the shelf sends her
    Ref<GameObject> SeeRay;         // the ray's origin, looking along its forward axis
    int layerMask = 256;            // the layers the ray passes through; complemented when it starts

    bool playerTaken = false; // a capture or the way out: no ray meanwhile
    bool pickUp = false;      // a tap of the hand button waits for an item or a lock to act on
    bool dropObject = false;
    bool placeObject = false;
    bool playSound = false;        // a tap works a lock or a machine once
    bool oldShotgunLoaded = false; // a shell is in the shotgun, carried or not
    bool plankaHighlighted = false;
    bool playerInPrison = false;           // shut in the prison cell, as its camera saw
    bool haveSeenMelonText = false;        // the melon's hint comes once
    bool kugg1OK = false, kugg2OK = false; // the playhouse hatch's cogwheels in place
    bool textTimerOnOff = false;           // a need text is up and counting
    float textTimer = 0;                   // s it has been up

    Ref<GameObject> pickUpButton, dropObjectButton, placeObjectButton, mittenRing;
    Ref<GameObject> arrowButton, shootButton, sprayButton, useRemoteButton;
    Ref<GameObject> dropPoint, dropPointPlanka;
    // The plank laid over the hole in the floor.
    Ref<GameObject> highlightedPlanka, highlightedPlankaTrigger, plankaHole;

    Ref<soundEffects> soundHolder;
    Ref<GameObject> SpraysoundHolder;
    // Played once on this object's own source.
    AudioClipRef klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen,
        hitCam, plockaUppObject, plockaUppNyckel, plockaUppCrossbow, placeBattery, pickUpTeddy,
        placebrunnsvev, placeMelon, drarIspak, meatPlate, vind2Dooropen, vind2Lockopen, pickUpGascan, skruva,
        fillSeed;

    // Per item, as the inventory has them: the hand copy and the template of a dropped one.
    Ref<GameObject> avbitare;
    Ref<Transform> newAvbitare;
    Ref<GameObject> hammare;
    Ref<Transform> newHammare;
    Ref<GameObject> vas;
    Ref<Transform> newvas;
    Ref<GameObject> vas2;
    Ref<Transform> newvas2;
    Ref<GameObject> safeKey;
    Ref<Transform> newsafeKey;
    Ref<GameObject> exitKey;
    Ref<Transform> newexitKey;
    Ref<GameObject> hanglockKey;
    Ref<Transform> newhanglockKey;
    Ref<GameObject> padlockCode;
    Ref<Transform> newpadlockCode;
    Ref<GameObject> armborst;
    Ref<Transform> newarmborst;
    Ref<GameObject> weaponKey;
    Ref<Transform> newweaponKey;
    Ref<GameObject> screwdriver;
    Ref<Transform> newscrewdriver;
    Ref<GameObject> planka;
    Ref<Transform> newplanka;
    Ref<GameObject> battery;
    Ref<Transform> newbattery;
    Ref<GameObject> playhouseKey;
    Ref<Transform> newplayhouseKey;
    Ref<GameObject> carKey;
    Ref<Transform> newcarKey;
    Ref<GameObject> melon;
    Ref<Transform> newmelon;
    Ref<GameObject> teddy;
    Ref<Transform> newteddy;
    Ref<GameObject> kugg1;
    Ref<Transform> newkugg1;
    Ref<GameObject> kugg2;
    Ref<Transform> newkugg2;
    Ref<GameObject> message;
    Ref<Transform> newmessage;
    Ref<GameObject> brunnsvev;
    Ref<Transform> newbrunnsvev;
    Ref<GameObject> oldShotgun;
    Ref<Transform> newoldShotgun;
    Ref<GameObject> gunDel1;
    Ref<Transform> newgunDel1;
    Ref<GameObject> gunDel2;
    Ref<Transform> newgunDel2;
    Ref<GameObject> gunDel3;
    Ref<Transform> newgunDel3;
    Ref<GameObject> topplock;
    Ref<Transform> newtopplock;
    Ref<GameObject> carbattery;
    Ref<Transform> newcarbattery;
    Ref<GameObject> gascan;
    Ref<Transform> newgascan;
    Ref<GameObject> wrench;
    Ref<Transform> newwrench;
    Ref<GameObject> sparkplug;
    Ref<Transform> newsparkplug;
    Ref<GameObject> meat;
    Ref<Transform> newmeat;
    Ref<GameObject> specialkey;
    Ref<Transform> newspecialkey;
    Ref<GameObject> book;
    Ref<Transform> newbook;
    Ref<GameObject> pepperspray;
    Ref<Transform> newpepperspray;
    Ref<GameObject> remote;
    Ref<Transform> newremote;
    Ref<GameObject> birdSeed;
    Ref<Transform> newbirdSeed;
    Ref<GameObject> freezeTrap;
    Ref<Transform> newfreezeTrap;
    Ref<GameObject> tb1;
    Ref<Transform> newtb1;
    Ref<GameObject> tb2;
    Ref<Transform> newtb2;
    Ref<GameObject> tb3;
    Ref<Transform> newtb3;
    Ref<GameObject> tb4;
    Ref<Transform> newtb4;
    Ref<Transform> newArrow;
    Ref<GameObject> shootArrowRay; // the crossbow's aim
    Ref<Animation> oldShotgunAnim; // plays the gun's clips
    Ref<GameObject> ammo;          // the shell shown in the loaded gun
    Ref<GameObject> shootRay;      // the shotgun's aim
    // The crossbow's looks: the dart on it, loaded, and empty.
    Ref<GameObject> arrowArmborst, Armborstladdad, ArmborstOladdad;
    Ref<GameObject> sprayParticle;

    // What a lock or a machine wants, shown when a try fails.
    Ref<GameObject> NeedShotgunText, NeedhangLockKeyText, NeedpadlockCodeText, NeedhammerText,
        NeedsafeKeyText, NeedAvbitarTongText, NeedHusnyckelText, NeedCrossbowText, NeedweaponKeyText,
        NeedscrewdriverText, NeedbatteryText, NeedplayhouseKeyText, cutThingsHereText, NeedWinchhandleText,
        NeedFindSwitchText, missinTavelbitarText, NeedcarKeyText, NeedCarBatteryText, NeedSparkPlugText,
        emptyPlateText, emptyBowlText, NeedEnginePartText, NeedWrenchText, NeedGasolineText,
        NeedSpecialKeyText, NeedRemoteControlText, CantopenDoorYetText, SomethingMissingHereText,
        somethingInsideMelonText, ShotgunLoadedText, MaybePutSomethingHereText, MaybeUsePlanksText;
    // What the player looks at.
    Ref<GameObject> hangLockKeyText, padlockCodeText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText,
        CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText,
        tavelbitText, playhouseKeyText, melonText, teddyText, cogwheelText, winchhandleText,
        PartOfShotgunText, ShotgunText, AmmoText, carKeyText, EnginePartText, SparkPlugText, GasolineCanText,
        CarBatteryText, WrenchText, MeatText, specialKeyText, bookText, peppersprayText, RemoteControlText,
        BirdSeedText, freezeTrapText;

    // The locks and machines the hand works. The exit door's two power cables, cut, the attic
    // fan's cable, cut and whole, and the fan ("FanSpinn") with what hurts the fingers while it
    // turns.
    Ref<GameObject> avklipptKabelCellar, avklipptKabelVind, KabelVind, avklipptKabel, fan, fanCollider;
    Ref<GameObject> LampaDoor1, LampaDoor2; // the exit door's lamps, green once their cable is cut
    Ref<openDoors> doorRayHolder;           // its garage door may open once the garage padlock is off
    Ref<GameObject> Bom;                    // the bar the exit door's padlock holds
    Ref<GameObject> DdoorLock;              // the exit door's code padlock
    // The car's parts, once fitted, and the spark plug's cable.
    Ref<GameObject> topplockInPlace, carbatteryInPlace, sparkPlugInPlace, sparkPlugCable;
    Ref<spiderControll> spider; // fed at its plate
    Ref<GameObject> meatOnPlate, spiderTrigger;
    // The attic door's odd lock, the door, and the key in it.
    Ref<GameObject> specialkeyLock, specialkeyDoor, specialkeyInPlace;
    Ref<GameObject> secretWall, bookInPlace; // moved by the book in the shelf's gap
    Ref<GameObject> skruvPlatta;             // carries skruvplatta
    Ref<GameObject> skruvPlattaOutside;      // carries skruvplattaOutside
    // The prison cell's camera, whole and broken, what it sees, and the cell's grating.
    Ref<GameObject> kamera, kameraBroken, kameraSeeTrigger, galler, gallerColliders;
    Ref<GameObject> prisonDoor;                  // carries prisonDoorOpenClose
    Ref<GameObject> batteryOnPlace, batterySpak; // the exit door's battery lock and its lever
    Ref<GameObject> playhouseDoor;               // opened by its padlock
    // The guillotine's block, the melon on it, and the guillotine (carries giljotinTrigger).
    Ref<GameObject> giljoCutArea, melonInPlace, giljotin;
    // The playhouse hatch and its cogwheels in place.
    Ref<GameObject> playHouseLucka, kugg1inPlace, kugg2inPlace;
    // The well's handle in place, and its holder (carries playerVevar).
    Ref<GameObject> brunnsvevInPlace, brunnsvevsHolder;
    Ref<GameObject> extremeLockOn, extremeLockOff; // the exit door's motor lock, on and off
    Ref<GameObject> crow;                          // carries CrowControl

    // Called once a frame in which the ray met a lock or a machine has been handled, so that
    // the next tap works it again.
    void audio();

    struct Item;
    struct Lock;

private:
    void look();
    void take(GameObject& thing, const Item& item);
    void takeArrow(GameObject& thing);
    void takeShell(GameObject& thing);
    void lookingAt(Ref<GameObject>* nameText);
    // Hides the other need texts and shows this one for its three seconds.
    void refuse(Ref<GameObject>& needText);
    void playOnce(AudioClipRef& clip);
    InventoryController& inventory();
    // The puzzles the hand works (the screw plates, the well's handle, the picture frame): true
    // when the ray met one of them.
    bool workPuzzle(GameObject& thing);

    // The locks and machines: true when the thing in view is one, whatever came of the tap.
    bool work(GameObject& thing);
    void useUp(bool InventoryController::*carried);
    void loose(GameObject& thing);
    void untag(GameObject& thing);
    void playOn(Ref<GameObject>& holder, const char* clip);
    void soundOn(Ref<GameObject>& holder, AudioClipRef& clip);
    template <class T> T& on(Ref<GameObject>& holder, const char* field);
    CheckExitDoor& exitDoor();
    // What each one does once it has what it wants.
    void cutCable(GameObject& cable);
    void cutCableCellar(GameObject& cable);
    void cutFanCable(GameObject& cable);
    void pullBoard(GameObject& board);
    void pullAtticBoard(GameObject& board);
    void openExitDoor(GameObject& door);
    void openPadlock(GameObject& padlock);
    void openGaragePadlock(GameObject& padlock);
    void openPlayhousePadlock(GameObject& padlock);
    void openCodePadlock(GameObject& padlock);
    void powerBatteryLock(GameObject& holder);
    void openSafe(GameObject& door);
    void openWeaponCabinet(GameObject& door);
    void breakCamera(GameObject& camera);
    void fitCogwheel(GameObject& axle);
    void undoEngineBolt(GameObject& bolt);
    void fitEngineHead(GameObject& place);
    void fitCarBattery(GameObject& place);
    void fitSparkPlug(GameObject& place);
    void feedSpider(GameObject& plate);
    void openAtticLock(GameObject& lock);
    void shelveBook(GameObject& gap);
    void throwSwitch(GameObject& lever);
    void takeBar(GameObject& bar);
    void refuseLockedDoor();
    void refuseLockedSafe();
    void refuseBatteryLock();

    Ref<InventoryController> inventory_;
    Ref<CheckExitDoor> exitDoor_;
    Ref<AudioSource> source_;
};

} // namespace wendra
