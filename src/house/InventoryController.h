#pragma once
// What the player carries, one item at a time: a flag for each item, its hand copy in front of
// the camera and the template a dropped one is made again from; the drop button, which puts the
// carried item down at the drop point in front of the player; and the need and name texts,
// hidden again a few seconds after they were shown.
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace wendra {

class EnemyAIWendra;
class checkTheCar;

class InventoryController : public Component {
    WENDRA_COMPONENT(InventoryController)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<EnemyAIWendra> Wendra;      // her brain
    Ref<GameObject> gameController; // the object this is on
    Ref<Image> mittenRing;          // the centre ring
    Ref<GameObject> pickUpButton;
    Ref<GameObject> dropPoint;           // dropped items are made here, turned as it is
    Ref<GameObject> dropPointFreezeTrap; // and the freeze trap here, on the floor
    Ref<GameObject> dropObjectButton, arrowButton, sprayButton, useRemoteButton;
    // The plank laid over the hole in the floor.
    bool placeObject = false;
    Ref<GameObject> placeObjectButton;
    bool plankaHighlighted = false; // the player carries the plank beside the hole
    Ref<GameObject> highlightedPlanka, highlightedPlankaTrigger, plankaHole;

    // Per item: the hand copy shown while it is carried, the template a dropped one is made
    // from (it carries the item's tag), and whether it is carried.
    Ref<GameObject> tb1;
    Ref<Transform> newtb1;
    bool havetb1 = false;
    Ref<GameObject> tb2;
    Ref<Transform> newtb2;
    bool havetb2 = false;
    Ref<GameObject> tb3;
    Ref<Transform> newtb3;
    bool havetb3 = false;
    Ref<GameObject> tb4;
    Ref<Transform> newtb4;
    bool havetb4 = false;
    Ref<GameObject> avbitare;
    Ref<Transform> newAvbitare;
    bool haveAvbitare = false;
    Ref<GameObject> hammare;
    Ref<Transform> newHammare;
    bool haveHammare = false;
    Ref<GameObject> vas;
    Ref<Transform> newvas;
    bool havevas = false;
    Ref<GameObject> vas2;
    Ref<Transform> newvas2;
    bool havevas2 = false;
    Ref<GameObject> safeKey;
    Ref<Transform> newsafeKey;
    bool havesafeKey = false;
    Ref<GameObject> exitKey;
    Ref<Transform> newexitKey;
    bool haveexitKey = false;
    Ref<GameObject> hanglockKey;
    Ref<Transform> newhanglockKey;
    bool havehanglockKey = false;
    Ref<GameObject> padlockCode;
    Ref<Transform> newpadlockCode;
    bool havepadlockCode = false;
    Ref<GameObject> armborst;
    Ref<Transform> newarmborst;
    bool havearmborst = false;
    // The dart rides in the crossbow: carried only with it, and dropped with it.
    Ref<Transform> newArrow;
    bool haveArrow = false;
    bool armborstArrowOK = false;  // a dart sits in the crossbow
    Ref<GameObject> shootArrowRay; // the crossbow's aim
    Ref<GameObject> weaponKey;
    Ref<Transform> newweaponKey;
    bool haveweaponKey = false;
    Ref<GameObject> screwdriver;
    Ref<Transform> newscrewdriver;
    bool havescrewdriver = false;
    Ref<GameObject> planka;
    Ref<Transform> newplanka;
    bool haveplanka = false;
    Ref<GameObject> battery;
    Ref<Transform> newbattery;
    bool havebattery = false;
    Ref<GameObject> playhouseKey;
    Ref<Transform> newplayhouseKey;
    bool haveplayhouseKey = false;
    Ref<GameObject> carKey;
    Ref<Transform> newcarKey;
    bool havecarKey = false;
    Ref<GameObject> melon;
    Ref<Transform> newmelon;
    bool havemelon = false;
    Ref<GameObject> teddy;
    Ref<Transform> newteddy;
    bool haveteddy = false;
    Ref<GameObject> kugg1;
    Ref<Transform> newkugg1;
    bool havekugg1 = false;
    Ref<GameObject> kugg2;
    Ref<Transform> newkugg2;
    bool havekugg2 = false;
    Ref<GameObject> message;
    Ref<Transform> newmessage;
    bool havemessage = false;
    Ref<GameObject> brunnsvev;
    Ref<Transform> newbrunnsvev;
    bool havebrunnsvev = false;
    Ref<GameObject> oldShotgun;
    Ref<Animation> oldShotgunAnim; // plays the gun's clips
    Ref<Transform> newoldShotgun;
    bool haveoldShotgun = false;
    bool oldShotgunLoaded = false; // the pick-up keeps its own; this one is not read
    Ref<GameObject> shootButton, shootRay;
    Ref<GameObject> ammo; // the shell shown in the loaded gun
    Ref<GameObject> gunDel1;
    Ref<Transform> newgunDel1;
    bool havegunDel1 = false;
    Ref<GameObject> gunDel2;
    Ref<Transform> newgunDel2;
    bool havegunDel2 = false;
    Ref<GameObject> gunDel3;
    Ref<Transform> newgunDel3;
    bool havegunDel3 = false;
    Ref<GameObject> topplock;
    Ref<Transform> newtopplock;
    bool havetopplock = false;
    Ref<GameObject> carbattery;
    Ref<Transform> newcarbattery;
    bool havecarbattery = false;
    Ref<GameObject> gascan;
    Ref<Transform> newgascan;
    bool havegascan = false;
    Ref<GameObject> wrench;
    Ref<Transform> newwrench;
    bool havewrench = false;
    Ref<GameObject> sparkplug;
    Ref<Transform> newsparkplug;
    bool havesparkplug = false;
    Ref<GameObject> meat;
    Ref<Transform> newmeat;
    bool havemeat = false;
    Ref<GameObject> specialkey;
    Ref<Transform> newspecialkey;
    bool havespecialkey = false;
    Ref<GameObject> book;
    Ref<Transform> newbook;
    bool havebook = false;
    Ref<GameObject> pepperspray;
    Ref<Transform> newpepperspray;
    bool havepepperspray = false;
    Ref<GameObject> remote;
    Ref<Transform> newremote;
    bool haveremote = false;
    Ref<GameObject> birdSeed;
    Ref<Transform> newbirdSeed;
    bool havebirdSeed = false;
    Ref<GameObject> freezeTrap;
    Ref<Transform> newfreezeTrap;
    bool havefreezeTrap = false;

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
    bool textTimerOnOff = false; // the texts are up and counting
    float textTimer = 0;         // s they have been up

    // How long a pick-up, a drop or the plank's hint leaves the texts up.
    static constexpr float kTextSeconds = 3.0f;

    // Puts the carried item down at the drop point as a fresh copy of its template, the one
    // first in the drop order if a fault left two carried, and starts the texts' count.
    void CheckInventory();
    void NoText();       // hides every need text
    void NoObjectText(); // hides the hand button, the ring and every name text
    void PlanktextTimer();

    // The plank laid over the hole. This comes with the hole in the floor.
    void placePlankaHole();

    // Where a thing put down at a drop point goes: the point, or short of a wall between the
    // player and it.
    Vec3 placeToDrop(GameObject& point);
    static constexpr float kWallMargin = 0.15f; // m kept from the wall's face

    // The car's state on the game controller, which holds whether the car key is carried.
    checkTheCar& car();

private:
    void dropAt(Ref<Transform>& itemTemplate, GameObject& point);
    Ref<checkTheCar> car_;
};

} // namespace wendra
