#pragma once
// The day cycle on the game controller. When the house loads it sets the house up for the
// options of this run (creaking floors, the picture puzzle, the item placement, fog) and plays
// the opening of day one: the player lies in bed behind a black screen, the title fades in and
// out, the player gets up, the controls come back and Wendra wakes. Every frame it watches the
// picture frame until the fourth piece is in and then tells the player an extra day is earned.
// After each capture newDay counts the day on and plays the next day's opening, or, when the
// days have run out, hands over to a game over.
#include "app/saveSensitivityData.h"
#include "audio/SoundEffectsPlayerInBed.h"
#include "audio/backgroundSound.h"
#include "day/WendraGoneText.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/system/Ads.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wendra {

class EnemyEye;
class Footsteps;
class playerDead;

class startNewDay : public Component {
    WENDRA_COMPONENT(startNewDay)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    // Title fades per second. The scene's value paces the first title's fade in; the opening
    // sets kTitleOutSpeed before fading it out.
    float fadeTextSpeed = 1;
    Ref<Image> blackScreenTexture; // full screen, faded away when the player gets up
    Ref<Image> day1, day2, day3, day4, day5, day6, day5LastDay; // the day titles
    Ref<GameObject> day1Text;
    Ref<Animation> animationHolder; // plays "PlayerInBed", the getting up
    Ref<GameObject> playerInBed;    // the lying player of the opening
    Ref<GameObject> Player;         // the playable player
    Ref<Camera> clipPlaneHolder;    // the player's camera
    Ref<GameObject> joystick;
    Ref<ScreenTexture> joystickTexture, joystickRingTexture;
    Ref<GameObject> crouchButton, optionButton;
    Ref<GameObject> mittPrick; // the centre dot
    Ref<EnemyAIWendra> Wendra; // asleep until the opening ends
    float daysCounter = 0;     // the current day; 0 until the opening counts day one
    Ref<SoundEffectsPlayerInBed> soundHolder;
    Ref<backgroundSound> soundHolder2;
    Ref<GameObject> musicHolder, musicHolderNightmare;
    Ref<GameObject> kliverUrBedLjud; // the sound of getting out of bed, played by showing it
    Ref<GameObject> KnarrandeGolv, KnarrandeGolvExtreme;
    Ref<saveSensitivityData> savedValue;

    // The five placement sets: each object of a set, shown, puts items in their places.
    float RandomNR = 0; // the set drawn on a fresh install
    Ref<GameObject> OP1, OP1_2, OP1_3, OP1_4, OP1_5, OP1_6, OP1_7;
    Ref<GameObject> OP2, OP2_2, OP2_3, OP2_4, OP2_5;
    Ref<GameObject> OP3, OP3_2, OP3_3, OP3_4, OP3_5, OP3_6;
    Ref<GameObject> OP4, OP4_2, OP4_3, OP4_4, OP4_5, OP4_6, OP4_7;
    Ref<GameObject> OP5, OP5_2, OP5_3, OP5_4, OP5_5, OP5_6, OP5_7;

    // The picture puzzle: four pieces into the frame earn a sixth day.
    float RandomNRTavelbitar = 0; // which of the three places hides the piece, 1 to 3
    Ref<GameObject> tavla;
    Ref<GameObject> tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
    bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
    bool allaTavelbitarOnPlace = false;
    Ref<WendraGoneText> playerGetExtraDay;
    Ref<GameObject> WendraMessage; // Practice's notice that nobody hunts the player
    Ref<GameObject> bloodHanging, rats;

    // The later days' openings.
    Ref<GameObject> day2Text, day3Text, day4Text, day5Text, day6Text, day5LastDayText;
    Ref<GameObject> bloodscreenDay4, bloodOnBed; // from the fourth morning on
    Ref<GameObject> doorRoom2;                   // locked from the third morning on
    Ref<GameObject> haveToLeaveText;             // the second morning's warning
    Ref<GameObject> allBedButtons;
    Ref<EnemyEye> WendraEye;
    Ref<Renderer> WendraEyeColor;     // her eyes, grey again each morning
    Ref<GameObject> Teddy;            // the template a carried-off teddy is made anew from
    Ref<Transform> TeddyPos;          // where the fresh teddy sits
    bool vorsantheAppeard = false;    // the apparition has come: the teddy is left where it is
    bool vorsantheMomAppeard = false; // kept for the scene; nothing here reads it
    Ref<playerDead> gameController;   // the game overs
    Ref<Footsteps> playerCam;         // the day's head bob and steps follow the day
    // Kept for the scene; nothing reads them.
    float fadeBlackSpeed = 0;
    Ref<GameObject> bloodscreenImage, bloodscreen, doorRoom1, doorklocka1, doorklocka2,
        adsPauseContinueButton, scriptC, playerHead, allTexts;

    static constexpr double kBeforeTitle = 5;      // seconds of black screen before the title
    static constexpr double kTitleHeld = 2;        // seconds the title stays up
    static constexpr float kTitleOutSpeed = 1;     // fades per second of the title going out
    static constexpr float kBlackScreenFade = 6;   // seconds the black screen takes to clear
    static constexpr double kGettingUp = 11;       // seconds in bed after the title
    static constexpr float kStickAlpha = 0.5f;     // the stick and its ring at rest
    static constexpr float kFarPlaneFog = 18;      // metres seen with the darker option
    static constexpr float kFarPlaneClear = 35;    // metres seen otherwise, Extreme's fog included
    static constexpr float kLaterTitleInSpeed = 3; // fades per second of a later day's title coming up
    static constexpr double kTeddySettles = 0.5;   // s before the fresh teddy takes the plain name
    static constexpr float kSightAfterNight = 200; // square metres of her sight when play resumes
    static constexpr float kBastuSteamSeconds = 15, kBastuDoorSeconds = 20;

    // The title and stick fades: from startLevel toward endLevel at fadeTextSpeed, as
    // day::fadeAlpha steps them. The duration is not used; the speed alone paces them.
    Routine FadeText1(float startLevel, float endLevel, float duration);
    Routine FadeText2(float startLevel, float endLevel, float duration);
    Routine FadeText3(float startLevel, float endLevel, float duration);
    Routine FadeText4(float startLevel, float endLevel, float duration);
    Routine FadeText5(float startLevel, float endLevel, float duration);
    Routine FadeText6(float startLevel, float endLevel, float duration);
    Routine FadeText5LD(float startLevel, float endLevel, float duration);
    Routine FadeJoy(float startLevel, float endLevel, float duration);

    // The night between two days: counts the day on, asks for the night's adverts, and plays the
    // next morning's opening or hands over to a game over.
    Routine newDay();

    // What follows the end of day `day` (the day just counted to), by the day table.
    enum class Next { Opening, GameOver, Nothing };
    struct Night {
        Next next = Next::Nothing;
        std::optional<BannerPosition> banner;
        bool lastDayTitle = false; // day 5's opening warns it is the last
    };
    static Night night(int day, int difficulty, bool allPictureBits);
    // The game over that "DiffGOsceneData" names, and the value stored before it plays; nothing
    // for a value outside the rotation.
    struct GameOverTurn {
        int ending; // 1 to 4
        int next;
    };
    static std::optional<GameOverTurn> gameOverTurn(int stored);

private:
    // The house's setup and day one's opening, started once when the scene starts.
    Routine dayOneOpening();
    // The objects of placement set 1 to 5; empty for any other number.
    std::vector<Ref<GameObject>*> placementSet(int set);
    int setting(std::string_view key);
    void applyDifficulty();
    void startPicturePuzzle();
    void applySensitivity();
    void placeItems();
    Routine fadeTitle(Ref<Image>& title, float startLevel, float endLevel);
    Routine dayOpening(int day, bool lastDayTitle);
    Routine teddyReset();
    void gameOver();
    bool allPictureBits() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }
};

} // namespace wendra
