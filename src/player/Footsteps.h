#pragma once
// The player's steps and head bob. The head-bob clips call step() at each footfall; the stick
// starts and stops the bob. The floor under the player (told by the movement controller)
// chooses gravel, water or plain steps, and nightmare mode makes the plain ones sticky.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <vector>

namespace wendra {

class Animation;

class Footsteps : public Component {
    WENDRA_COMPONENT(Footsteps)
public:
    void describe(Fields& f) override;

    std::vector<AudioClipRef> footstepConcrete, footstepConcreteSticky, footstepGrus, footstepWater;
    bool isWalking = true; // the player moves; steps are silent otherwise
    bool walkGrus = false;
    bool walkWater = false;
    Ref<Animation> headBob; // with the head-bob clips
    bool day2 = false, day3 = false;

    void step();
    void walk();
    void stopwalk();

    // The head-bob clip of the day: the second and third days bob differently.
    static const char* headBobClip(bool day2, bool day3);
    static constexpr const char* kHurtClip = "playerHurt";

private:
    struct StepList {
        const char* field;
        const std::vector<AudioClipRef>* clips;
    };
    StepList stepClips() const;
};

} // namespace wendra
