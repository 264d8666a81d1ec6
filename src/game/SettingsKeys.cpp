#include "game/SettingsKeys.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace wendra::game {

namespace {
// Entry i of the difficulty dropdown stores kEntryDifficulty[i].
constexpr std::array<int, kDifficultyEntries> kEntryDifficulty{Extreme, Hard, Normal, Easy, Practice};
// Quality level i is stored as kQualityStored[i]; the swap is its own inverse.
constexpr std::array<int, 3> kQualityStored{1, 0, 2};
} // namespace

std::optional<int> difficultyOfEntry(int entry) {
    if (entry < 0 || entry >= kDifficultyEntries) return std::nullopt;
    return kEntryDifficulty[std::size_t(entry)];
}

std::optional<int> entryOfDifficulty(int difficulty) {
    for (std::size_t i = 0; i < kEntryDifficulty.size(); ++i)
        if (kEntryDifficulty[i] == difficulty) return int(i);
    return std::nullopt;
}

std::optional<int> storedGraphicsOfQuality(int qualityLevel) {
    if (qualityLevel < 0 || qualityLevel >= int(kQualityStored.size())) return std::nullopt;
    return kQualityStored[std::size_t(qualityLevel)];
}

std::optional<int> qualityOfStoredGraphics(int stored) {
    for (std::size_t i = 0; i < kQualityStored.size(); ++i)
        if (kQualityStored[i] == stored) return int(i);
    return std::nullopt;
}

int sensitivityOfStored(int stored) {
    return stored == 0 ? kDefaultSensitivity : stored;
}

int storedSensitivity(float sensitivity) {
    // A value no slider can reach (a script, a damaged holder) still stores a whole number.
    double whole = std::trunc(double(sensitivity));
    if (std::isnan(whole)) return 0;
    return int(
        std::clamp(whole, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

PlacementTurn placementTurn(int stored, Random& random) {
    if (stored >= 1 && stored <= kPlacementSets) return {stored, stored % kPlacementSets + 1};
    int drawn = random.range(1, kPlacementSets + 1);
    return {drawn, drawn, true};
}

GameOverTurn gameOverTurn(int stored) {
    switch (stored) {
    case 0:
        return {4, 1};
    case 1:
        return {3, 2};
    case 2:
        return {2, 3};
    case 3:
        return {1, 0};
    default:
        return {};
    }
}

} // namespace wendra::game
