#include "day/startNewDay.h"

#include "day/AlphaFade.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(startNewDay);

namespace {
constexpr const char* kGetUpClip = "PlayerInBed";
// The nominal length the opening asks of each fade; the fades go by their speed instead.
constexpr float kNominalFade = 2;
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
}

void startNewDay::start() {
    startRoutine(dayOneOpening());
}

void startNewDay::update(float) {
    if (allaTavelbitarOnPlace) return;
    if (tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4) {
        allaTavelbitarOnPlace = true;
        playerGetExtraDay->textOnOff = true;
    }
}

Routine startNewDay::dayOneOpening() {
    applyDifficulty();
    applySensitivity();
    placeItems();
    if (daysCounter == 0) daysCounter = 1;
    world().render().fog = setting(keys::fogOnExtreme) == 1 || setting(keys::fogOnOff) == 1;
    co_await waitSeconds(kBeforeTitle);

    soundHolder->startTextSound();
    co_await FadeText1(0, 1, kNominalFade);
    co_await waitSeconds(kTitleHeld);

    fadeTextSpeed = kTitleOutSpeed;
    soundHolder2->fadeUp = true;
    co_await FadeText1(1, 0, kNominalFade);

    day1Text->setActive(false);
    animationHolder->crossFade(kGetUpClip);
    kliverUrBedLjud->setActive(true);
    const bool nightmare = setting(keys::NightMareOnOff) == 1;
    bloodHanging->setActive(nightmare);
    rats->setActive(nightmare);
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

    joystickTexture->color.a = kStickAlpha;
    joystickRingTexture->color.a = kStickAlpha;
    crouchButton->setActive(true);
    optionButton->setActive(true);
    Wendra->setEnabled(true);
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
}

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
    // Only a fresh install draws; later runs take the sets in turn.
    if (stored == 0) RandomNR = float(turn.set);
    for (Ref<GameObject>* object : placementSet(turn.set))
        (*object)->setActive(true);
    if (turn.next) world().settings().setInt(keys::randomNR, *turn.next);
}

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

Routine startNewDay::fadeTitle(Ref<Image>& title, float startLevel, float endLevel) {
    return day::fadeAlpha(*this, title, fadeTextSpeed, "fadeTextSpeed", startLevel, endLevel);
}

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
Routine startNewDay::FadeJoy(float startLevel, float endLevel, float) {
    return day::fadeAlpha(*this, joystickTexture, fadeTextSpeed, "fadeTextSpeed", startLevel, endLevel);
}

} // namespace wendra
