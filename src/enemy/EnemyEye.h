#pragma once
// Wendra's sight, on her eye, whose camera gives it the view she sees through. It tells her
// whether she sees the player: the line from her eye to the player must be clear, the player
// within her range, which the player's crouching and hiding shorten, and inside her view.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class Camera;
class EnemyAIWendra;
class playerCrawl;

class EnemyEye : public Component {
    WENDRA_COMPONENT(EnemyEye)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    // Layers her sight line may meet. It starts as layer 10 alone and is turned inside out when she
    // starts, so that everything but her own layer can stand in the way.
    int layerMask = 1024;
    Ref<Transform> myTransform;    // where the sight line starts
    Ref<Transform> target;         // the point on the player she looks for
    Ref<Camera> cam;               // the eye's own camera, found when it starts
    Ref<EnemyAIWendra> wendra;     // told whether she sees the player
    float seeRange = 0;            // square metres: the square of how far she sees now
    Ref<playerCrawl> playerCrouch; // the crouch button, which knows whether the player crouches
};

} // namespace wendra
