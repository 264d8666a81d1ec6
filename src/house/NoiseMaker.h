#pragma once
// What every thing of the house that falls, clatters or rings has in common: it tells Wendra,
// leaves her a noise marker where it lies and plays its sound from there, and when it has
// settled it freezes where it fell, named so that the furniture clean-up can find it and put it
// back.
#include "enemy/NoiseMarkers.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class NoiseMaker : public Component {
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<EnemyAIWendra> Wendra;
    Ref<Transform> spawnObject; // the marker's template

    static constexpr const char* kFallenSuffix = "(Clone)";

protected:
    // Tells her, plays `before` and then `after` around the new marker (either may be empty),
    // and says whether a previous marker was retired, which the aftermath waits out.
    bool raise(NoiseMarkers::Call how, const AudioClipRef& before, const AudioClipRef& after = {});
    // A routine's pause for the retired marker to go before the aftermath begins.
    static float settleSeconds(bool retired) { return retired ? NoiseMarkers::kOldMarkerSeconds : 0.0f; }
    // Collider off and body kinematic; with `rename`, the clean-up's suffix on its name.
    static void freeze(GameObject& fallen, bool rename);
    // The player walks through `fallen` from now on.
    void letPlayerThrough(GameObject& fallen, Collider& player);
    // Its own trigger volume: the first collider on this object.
    void switchOffOwnVolume();
    void playOnce(const AudioClipRef& clip);
};

} // namespace wendra
