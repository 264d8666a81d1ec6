#pragma once
// Every value the game keeps between runs, by the name it has in the settings store, and the
// tables that turn a menu choice into a stored number and back. The menu writes most of them
// and the house, the day cycle and the player read them, so they live with no one part. The
// store reads 0 for a key that was never written, so 0 is always the meaning a fresh install
// starts with.
#include <optional>
#include <string_view>

namespace wendra {

class Random;

namespace keys {
// 0 Normal, 1 Easy, 2 Hard, 3 Extreme, 4 Practice (no Wendra).
inline constexpr std::string_view DiffData = "DiffData";
// 1: Extreme forces fog and the extra exit-door lock. Extreme sets it, Practice clears it, the
// other difficulties leave it as it was.
inline constexpr std::string_view fogOnExtreme = "fogOnExtreme";
inline constexpr std::string_view fogOnOff = "fogOnOff";             // darker option: 1 on
inline constexpr std::string_view twoLocksOnOff = "twoLocksOnOff";   // extra exit-door lock: 1 on
inline constexpr std::string_view NightMareOnOff = "NightMareOnOff"; // 1 on
inline constexpr std::string_view musikOnOff = "musikOnOff";         // 0 music on, 1 off
// Graphics quality with the first two levels swapped, so that a fresh install (0) plays at
// quality level 1.
inline constexpr std::string_view graphSettings = "graphSettings";
inline constexpr std::string_view slideData = "slideData"; // look sensitivity, 0 means 150
// Brightness of the picture in steps from -10 (darkest) to 10 (brightest); 0, as on a fresh
// install, is the house as it is lit. Written by the brightness sliders only, so a store that
// has no such key has never had one chosen (see BrightnessSlider).
inline constexpr std::string_view brightness = "brightness";
inline constexpr std::string_view GDPRoption = "GDPRoption"; // 1 once the consent question is answered
// 1 when the player agreed to personalised adverts; 0 (refused, or not asked yet) keeps them
// non-personalised.
inline constexpr std::string_view adsPersonalised = "adsPersonalised";
inline constexpr std::string_view randomNR = "randomNR";               // placement set of the next game
inline constexpr std::string_view teddyInPlace = "teddyInPlace";       // 1: the teddy is back on its wall
inline constexpr std::string_view DiffGOsceneData = "DiffGOsceneData"; // which game over plays next
} // namespace keys

namespace game {

enum Difficulty : int { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

// The difficulty dropdown lists, from entry 0: Extreme, Hard, Normal, Easy, Practice.
inline constexpr int kDifficultyEntries = 5;
std::optional<int> difficultyOfEntry(int entry);
std::optional<int> entryOfDifficulty(int difficulty);

// The graphics dropdown's entries are the engine's quality levels 0, 1 and 2.
std::optional<int> storedGraphicsOfQuality(int qualityLevel);
std::optional<int> qualityOfStoredGraphics(int stored);

inline constexpr int kDefaultSensitivity = 150;
inline constexpr float kMinSensitivity = 10, kMaxSensitivity = 600;
int sensitivityOfStored(int stored);
// Truncated toward zero, as the store keeps whole numbers only.
int storedSensitivity(float sensitivity);

// Which item placement set a day one uses, and what to store for the next one. Sets are 1 to
// 5; a fresh install draws one, after that they take turns. A damaged value is drawn afresh as a
// fresh install's is: a house without a set would hold no house key and no battery.
inline constexpr int kPlacementSets = 5;
struct PlacementTurn {
    int set = 0;
    std::optional<int> next;
    bool drawn = false;
};
PlacementTurn placementTurn(int stored, Random& random);

// Which game-over sequence the next loss plays (4 is the fourth sequence, 1 the first; 0 none)
// and what to store for the loss after it.
struct GameOverTurn {
    int sequence = 0;
    std::optional<int> next;
};
GameOverTurn gameOverTurn(int stored);

} // namespace game
} // namespace wendra
