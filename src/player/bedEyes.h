#pragma once
// The view from under bed 1. Once Wendra looks under the bed the view turns to her, whatever the
// player was looking at, and the player can no longer look away. bedEyes2 and bedEyes3 are the
// same under beds 2 and 3; each finds its own camera by name.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string_view>

namespace wendra {

class CameraFollowExample;

class bedEyes : public Component {
    WENDRA_COMPONENT(bedEyes)
public:
    bedEyes() : bedEyes("BedCam1") {}
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool lookAtWendra = false;                 // set by Wendra as she looks under this bed
    Ref<Transform> wendra;                     // what the view turns to
    float speed = 3;                           // radians a second
    Ref<CameraFollowExample> playerStopscript; // the look under the bed, found when it starts
    Ref<GameObject> playerStop;                // the camera, found by name when it starts

    // One frame's turn toward Wendra.
    void faceWendraBed();

    std::string_view cameraName() const { return cameraName_; }

protected:
    explicit bedEyes(std::string_view cameraName) : cameraName_(cameraName) {}

private:
    std::string_view cameraName_;
};

} // namespace wendra
