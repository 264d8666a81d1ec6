/*
 * Carries the game from one day to the next. The first opening runs by itself at start: it applies
 * the stored settings, sets out the items, shows the title and gets the player up. After that
 * newDay is started from outside at the end of a day; it advances the day counter, asks night what
 * follows, and either plays a later opening or hands over to one of playerDead's endings. The
 * picture bits found along the way decide whether there is a sixth day. The title and joystick
 * fades share fadeTextSpeed, so it has to be set before the fade it is meant for.
 */
#include "day/startNewDay.h"

#include "audio/SoundEffectsPlayerInBed.h"
#include "day/AlphaFade.h"
#include "day/playerDead.h"
#include "enemy/EnemyEye.h"
#include "game/SettingsKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(startNewDay);

namespace {
constexpr const char* kGetUpClip = "PlayerInBed";
// The nominal length the opening asks of each fade; the fades go by their speed instead.
constexpr float kNominalFade = 2;
constexpr const char* kTeddyCopy = "Teddy(Clone)";
constexpr Color kEyeGrey{0.588f, 0.588f, 0.588f, 1};
} // namespace

void startNewDay::describe(Fields& f) {
    WENDRA_FIELDS(f, fadeTextSpeed, blackScreenTexture, day1, day2, day3, day4, day5, day6, day5LastDay,
                  day1Text, animationHolder, playerInBed, Player, clipPlaneHolder, joystick, joystickTexture,
                  joystickRingTexture, crouchButton, optionButton, mittPrick, Wendra, daysCounter);
    WENDRA_FIELDS(f, soundHolder, soundHolder2, musicHolder, musicHolderNightmare, kliverUrBedLjud,
                  KnarrandeGolv, KnarrandeGolvExtreme, savedValue, RandomNR);
    WENDRA_FIELDS(f, OP1, OP1_2, OP1_3, OP1_4, OP1_5, OP1_6, OP1_7, OP2, OP2_2, OP2_3, OP2_4, OP2_5, OP3,
                  OP3_2, OP3_3, OP3_4, OP3_5, OP3_6);
    WENDRA_FIELDS(f, OP4, OP4_2, OP4_3, OP4_4, OP4_5, OP4_6, OP4_7, OP5, OP5_2, OP5_3, OP5_4, OP5_5, OP5_6,
                  OP5_7);
    WENDRA_FIELDS(f, RandomNRTavelbitar, tavla, tavelBitPlace1, tavelBitPlace2, tavelBitPlace3, tavelbit1,
                  tavelbit2, tavelbit3, tavelbit4, allaTavelbitarOnPlace, playerGetExtraDay, WendraMessage,
                  bloodHanging, rats);
    WENDRA_FIELDS(f, day2Text, day3Text, day4Text, day5Text, day6Text, day5LastDayText, bloodscreenDay4,
                  bloodOnBed, doorRoom2, haveToLeaveText, allBedButtons, WendraEye, WendraEyeColor, Teddy,
                  TeddyPos, vorsantheAppeard, vorsantheMomAppeard, gameController, playerCam);
    WENDRA_FIELDS(f, fadeBlackSpeed);
    // Kept for the scene, which may leave them empty: nothing reads them.
    WENDRA_OPTIONAL_FIELDS(f, bloodscreenImage, bloodscreen, doorRoom1, doorklocka1, doorklocka2,
                           adsPauseContinueButton, scriptC, playerHead, allTexts);
    WENDRA_ROUTINES(f, newDay);
}

void startNewDay::start() {
    startRoutine(dayOneOpening());
}

// The flag is set once and then ends the check early, so the extra-day text is triggered a single
// time, on the first frame with all four bits in place.
void startNewDay::update(float) {
    if (allaTavelbitarOnPlace) return;
    if (tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4) {
        allaTavelbitarOnPlace = true;
        playerGetExtraDay->textOnOff = true;
    }
}

Routine startNewDay::dayOneOpening() {
    // The settings and items are dealt with before the first wait, so the house is set up before
    // the title appears.
    applyDifficulty();
    applySensitivity();
    placeItems();
    // Only a counter of 0 is moved to 1; any other starting value is kept, and the next newDay
    // counts on from it.
    if (daysCounter == 0) daysCounter = 1;
    world().render().fog = setting(keys::fogOnExtreme) == 1 || setting(keys::fogOnOff) == 1;
    co_await waitSeconds(kBeforeTitle);

    soundHolder->startTextSound();
    co_await FadeText1(0, 1, kNominalFade);
    co_await waitSeconds(kTitleHeld);

    // This speed also drives the joystick fade further down, since nothing changes it in between.
    fadeTextSpeed = kTitleOutSpeed;
    soundHolder2->fadeUp = true;
    co_await FadeText1(1, 0, kNominalFade);

    day1Text->setActive(false);
    animationHolder->crossFade(kGetUpClip);
    kliverUrBedLjud->setActive(true);
    const bool nightmare = setting(keys::NightMareOnOff) == 1;
    bloodHanging->setActive(nightmare);
    rats->setActive(nightmare);
    // The music plays when the setting is 0, and the nightmare setting picks which of the two
    // holders is switched on.
    if (setting(keys::musikOnOff) == 0) {
        if (nightmare)
            musicHolderNightmare->setActive(true);
        else
            musicHolder->setActive(true);
    }
    blackScreenTexture->crossFadeAlpha(0, kBlackScreenFade);
    co_await waitSeconds(kGettingUp);

    playerInBed->setActive(false);
    Player->setActive(true);
    // Only the darker option pulls the far plane in; Extreme's forced fog keeps the long view.
    clipPlaneHolder->farClipPlane = setting(keys::fogOnOff) == 1 ? kFarPlaneFog : kFarPlaneClear;
    joystick->setActive(true);
    co_await FadeJoy(0, kStickAlpha, kNominalFade);

    // The fade above works on the joystick picture alone. This fixes its final alpha and brings
    // the ring to the same value in one step.
    joystickTexture->color.a = kStickAlpha;
    joystickRingTexture->color.a = kStickAlpha;
    crouchButton->setActive(true);
    optionButton->setActive(true);
    // Wendra is enabled only now, after the player is standing and the controls are shown.
    Wendra->setEnabled(true);
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
}

// Normal, Easy and Practice start the picture puzzle; Hard and Extreme do not, which is why night
// treats those two apart on the fifth day.
void startNewDay::applyDifficulty() {
    switch (setting(keys::DiffData)) {
    case game::Normal:
        KnarrandeGolv->setActive(true);
        startPicturePuzzle();
        break;
    case game::Easy:
        KnarrandeGolv->setActive(false);
        startPicturePuzzle();
        break;
    case game::Hard:
        KnarrandeGolv->setActive(true);
        break;
    case game::Extreme:
        KnarrandeGolvExtreme->setActive(true);
        KnarrandeGolv->setActive(false);
        break;
    case game::Practice:
        KnarrandeGolv->setActive(true);
        tavla->setActive(true);
        WendraMessage->setActive(true);
        startPicturePuzzle();
        break;
    default:
        // A damaged setting sets nothing up rather than guess at a difficulty.
        break;
    }
}

void startNewDay::startPicturePuzzle() {
    tavla->setActive(true);
    // The draw has to be 1, 2 or 3, with the upper bound left out, because place - 1 indexes an
    // array of three: a draw of 3 switches on tavelBitPlace3.
    const int place = world().random().range(1, 4);
    RandomNRTavelbitar = float(place);
    Ref<GameObject>* places[] = {&tavelBitPlace1, &tavelBitPlace2, &tavelBitPlace3};
    (*places[place - 1])->setActive(true);
}

void startNewDay::applySensitivity() {
    savedValue->sliderValue = float(game::sensitivityOfStored(setting(keys::slideData)));
}

void startNewDay::placeItems() {
    const int stored = setting(keys::randomNR);
    const game::PlacementTurn turn = game::placementTurn(stored, world().random());
    // Only a fresh install (or a damaged value) draws; later runs take the sets in turn.
    if (turn.drawn) RandomNR = float(turn.set);
    // The sets are numbered 1 to 5. A number outside that range gives an empty list, so nothing is
    // switched on.
    for (Ref<GameObject>* object : placementSet(turn.set))
        (*object)->setActive(true);
    // The stored turn is written only when placementTurn supplies a next one; otherwise the old
    // value stays.
    if (turn.next) world().settings().setInt(keys::randomNR, *turn.next);
}

// Returns pointers to this component's own fields, so they are valid only while the component
// exists. The sets differ in size, from five objects to seven.
std::vector<Ref<GameObject>*> startNewDay::placementSet(int set) {
    switch (set) {
    case 1:
        return {&OP1, &OP1_2, &OP1_3, &OP1_4, &OP1_5, &OP1_6, &OP1_7};
    case 2:
        return {&OP2, &OP2_2, &OP2_3, &OP2_4, &OP2_5};
    case 3:
        return {&OP3, &OP3_2, &OP3_3, &OP3_4, &OP3_5, &OP3_6};
    case 4:
        return {&OP4, &OP4_2, &OP4_3, &OP4_4, &OP4_5, &OP4_6, &OP4_7};
    case 5:
        return {&OP5, &OP5_2, &OP5_3, &OP5_4, &OP5_5, &OP5_6, &OP5_7};
    default:
        return {};
    }
}

// Read at each use rather than holding the store across the opening's waits.
int startNewDay::setting(std::string_view key) {
    return world().settings().getInt(key);
}

// Gives back the fade routine without running it to its end; the caller has to await or start it.
// The speed comes from fadeTextSpeed, so set that first.
Routine startNewDay::fadeTitle(Ref<Image>& title, float startLevel, float endLevel) {
    return day::fadeAlpha(*this, title, fadeTextSpeed, "fadeTextSpeed", startLevel, endLevel);
}

// The seven title fades differ only in the picture they pass on. The third argument has no name
// because it is not used. The first opening calls this one, while later openings call fadeTitle
// directly.
Routine startNewDay::FadeText1(float startLevel, float endLevel, float) {
    return fadeTitle(day1, startLevel, endLevel);
}
Routine startNewDay::FadeText2(float startLevel, float endLevel, float) {
    return fadeTitle(day2, startLevel, endLevel);
}
Routine startNewDay::FadeText3(float startLevel, float endLevel, float) {
    return fadeTitle(day3, startLevel, endLevel);
}
Routine startNewDay::FadeText4(float startLevel, float endLevel, float) {
    return fadeTitle(day4, startLevel, endLevel);
}
Routine startNewDay::FadeText5(float startLevel, float endLevel, float) {
    return fadeTitle(day5, startLevel, endLevel);
}
Routine startNewDay::FadeText6(float startLevel, float endLevel, float) {
    return fadeTitle(day6, startLevel, endLevel);
}
Routine startNewDay::FadeText5LD(float startLevel, float endLevel, float) {
    return fadeTitle(day5LastDay, startLevel, endLevel);
}
// Fades the joystick at the titles' speed. Both openings reach it with kTitleOutSpeed still set.
Routine startNewDay::FadeJoy(float startLevel, float endLevel, float) {
    return day::fadeAlpha(*this, joystickTexture, fadeTextSpeed, "fadeTextSpeed", startLevel, endLevel);
}

// The day passed in is the one about to begin, so the first call after day 1 gets 2. With all the
// picture bits, day 5 has its ordinary title, day 6 opens and day 7 is the game over. Without
// them, day 5 has the last-day title and day 6 is already the game over.
startNewDay::Night startNewDay::night(int day, int difficulty, bool allPictureBits) {
    switch (day) {
    case 2:
        return {Next::Opening, std::nullopt, false};
    case 3:
        return {Next::Opening, BannerPosition::Bottom, false};
    case 4:
        return {Next::Opening, BannerPosition::Top, false};
    case 5: {
        // Hard and Extreme have no picture to finish, so their fifth day is always the last.
        const bool noPuzzle = difficulty == game::Hard || difficulty == game::Extreme;
        return {Next::Opening, BannerPosition::Bottom, noPuzzle || !allPictureBits};
    }
    case 6:
        return {allPictureBits ? Next::Opening : Next::GameOver, BannerPosition::Top, false};
    case 7:
        return {Next::GameOver, BannerPosition::Bottom, false};
    default:
        return {};
    }
}

// Each stored value gives the ending to play and the value to store next. Starting from 0, the
// endings run 4, 3, 2, 1 while the stored value goes 1, 2, 3 and back to 0. Any other value gives
// no turn.
std::optional<startNewDay::GameOverTurn> startNewDay::gameOverTurn(int stored) {
    switch (stored) {
    case 0:
        return GameOverTurn{4, 1};
    case 1:
        return GameOverTurn{3, 2};
    case 2:
        return GameOverTurn{2, 3};
    case 3:
        return GameOverTurn{1, 0};
    default:
        return std::nullopt;
    }
}

// The old banner is hidden first and the new one, if night names one, is shown before the opening
// begins. The counter must be advanced before night is asked, as its cases are keyed to the new
// day. An opening is awaited to its end, while a game over is only set going.
Routine startNewDay::newDay() {
    AdService& ads = world().ads();
    ads.hideBanner();
    if (ads.isInterstitialReady()) ads.showInterstitial();
    daysCounter += 1;
    const int day = int(daysCounter);
    const Night n = night(day, setting(keys::DiffData), allPictureBits());
    if (n.banner) ads.showBanner(*n.banner);
    if (n.next == Next::Opening) co_await dayOpening(day, n.lastDayTitle);
    if (n.next == Next::GameOver) gameOver();
}

Routine startNewDay::dayOpening(int day, bool lastDayTitle) {
    // Both arrays are indexed by the day itself, so the empty entry 0 is just padding. night asks
    // for an opening only on days 2 to 6, which keeps the index in range.
    Ref<Image>* titles[] = {nullptr, &day1, &day2, &day3, &day4, &day5, &day6};
    Ref<GameObject>* titleObjects[] = {nullptr,   &day1Text, &day2Text, &day3Text,
                                       &day4Text, &day5Text, &day6Text};
    // Both references are bound to fields and not to the local arrays, and hold through all the
    // waits below. The last-day title replaces the ordinary one on day 5.
    Ref<Image>& title = lastDayTitle ? day5LastDay : *titles[day];
    Ref<GameObject>& titleObject = lastDayTitle ? day5LastDayText : *titleObjects[day];

    fadeTextSpeed = kLaterTitleInSpeed;
    soundHolder->startTextSound();
    co_await fadeTitle(title, 0, 1);
    co_await waitSeconds(kTitleHeld);
    // On the fifth morning the teddy comes back only once the title has gone.
    if (day != 5) co_await teddyReset();
    fadeTextSpeed = kTitleOutSpeed;
    soundHolder2->fadeUp = true;
    co_await fadeTitle(title, 1, 0);
    if (day == 5) co_await teddyReset();

    titleObject->setActive(false);
    // The door is locked by changing its tag, on the third morning only and not in Practice.
    if (day == 3 && setting(keys::DiffData) != game::Practice) doorRoom2->setTag("innerdoorLocked");
    const char* getUp = day == 3 ? "PlayerInBed3" : day == 5 ? kGetUpClip : "PlayerInBed2";
    // Day 3 plays PlayerInBed3, day 5 PlayerInBed, and days 2, 4 and 6 PlayerInBed2. The speed is
    // set on PlayerInBed whichever clip was chosen, because the reset after a capture under the
    // bed plays a clip of that name at -50.
    animationHolder->crossFade(getUp);
    (*animationHolder)[kGetUpClip].speed = 1;
    kliverUrBedLjud->setActive(true);
    if (day == 4 || day == 6) {
        bloodscreenDay4->setActive(true);
        bloodOnBed->setActive(true);
    }
    blackScreenTexture->crossFadeAlpha(0, kBlackScreenFade);
    co_await waitSeconds(kGettingUp);

    // Swaps the lying player for the one that can be controlled, once the wait for getting up is
    // over.
    playerInBed->setActive(false);
    Player->setActive(true);
    FPSControllerNEW* body = Player->getComponent<FPSControllerNEW>();
    if (day == 2) {
        haveToLeaveText->setActive(true);
        if (body) body->day2 = true;
        playerCam->day2 = true;
    }
    // The day 2 flags raised on the previous morning are lowered as the day 3 ones go up. The body
    // may be missing and is tested; the camera is used without a test.
    if (day == 3) {
        if (body) {
            body->day2 = false;
            body->day3 = true;
        }
        playerCam->day2 = false;
        playerCam->day3 = true;
    }
    joystick->setActive(true);
    co_await FadeJoy(0, kStickAlpha, kNominalFade);

    joystickTexture->color.a = kStickAlpha;
    joystickRingTexture->color.a = kStickAlpha;
    crouchButton->setActive(true);
    optionButton->setActive(true);
    allBedButtons->setActive(true);
    // No wait follows until the routine ends, so the values below are in place before another
    // frame runs. They wipe what is left of the day before: her timers, what she knew of the
    // player and the sauna state.
    Wendra->setEnabled(true);
    WendraEye->seeRange = kSightAfterNight;
    Wendra->timerBed = 0;
    Wendra->playerNearWendra = false;
    Wendra->playerHaveTeddy = false;
    WendraEyeColor->setColor(kEyeGrey);
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
    Wendra->playerHiding = false;
    Wendra->wendraInBastu = false;
    Wendra->bastuTimer = kBastuSteamSeconds;
    Wendra->bastuDoorTimer = kBastuDoorSeconds;
    Wendra->bastuTimeOff = false;
    // Both are set outright, not put back to an earlier value, so the day begins with sound on and
    // time at normal speed however they were left.
    world().audio().setListenerPaused(false);
    world().time().timeScale = 1;
}

// Only a teddy carried off and dropped goes by the copy's name; the one on its shelf, or one
// already put back, is left where it is.
Routine startNewDay::teddyReset() {
    if (vorsantheAppeard) co_return;
    GameObject* dropped = world().find(kTeddyCopy);
    if (!dropped) co_return;
    world().destroy(*dropped);
    // The fresh teddy goes by the copy's name until it is renamed below. Without the renaming, the
    // next morning's search would take it for a dropped one and replace it again.
    world().instantiate(*Teddy, TeddyPos->position(), TeddyPos->rotation());
    co_await waitSeconds(kTeddySettles);
    // The dropped copy went at the end of the frame it was destroyed in: the name now finds
    // the fresh one.
    if (GameObject* fresh = world().find(kTeddyCopy)) fresh->setName("Teddy");
}

// Practice has its own short ending and leaves the stored turn untouched. The other difficulties
// take the next ending in the cycle.
void startNewDay::gameOver() {
    if (setting(keys::DiffData) == game::Practice) {
        gameController->startRoutine(gameController->gameOverNoWendra());
        return;
    }
    const std::optional<GameOverTurn> turn = gameOverTurn(setting(keys::DiffGOsceneData));
    if (!turn) return;
    // Stored before it plays, so that a game over left half-way still moves the turn on.
    world().settings().setInt(keys::DiffGOsceneData, turn->next);
    switch (turn->ending) {
    case 4:
        // This ending starts its own routine. The others return one that has to be started, and
        // that is done on gameController so that it runs there.
        gameController->startEndScene4();
        break;
    case 3:
        gameController->startRoutine(gameController->startEndScene3());
        break;
    case 2:
        gameController->startRoutine(gameController->startEndScene2());
        break;
    // Ending 1 arrives here, as gameOverTurn gives only the numbers 1 to 4.
    default:
        gameController->startRoutine(gameController->startEndScene());
        break;
    }
}

} // namespace wendra
