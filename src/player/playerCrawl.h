#pragma once
// The crouch button: down to crawl through low openings at a crawl, up again to walk. Under a
// ceiling too low to stand the button does nothing; the player stays down.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace wendra {

class FPSControllerNEW;
class soundEffects;

class playerCrawl : public Component {
    WENDRA_COMPONENT(playerCrawl)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<FPSControllerNEW> player; // and the CharacterMover beside it
    Ref<GameObject> playerHead;   // the head, lowered and raised
    Ref<GameObject> wendraParent, wendra;
    Ref<soundEffects> soundHolder;
    bool PlayerHukarSig = false;             // the player is crouched
    std::string standTexture, crouchTexture; // sprites of the button
    Ref<Image> button;
    Ref<Button> btn1;

    void TaskOnClick();
    // Stands the player up whatever their posture (captures, traps, deaths). Under a low
    // ceiling the capsule grows as soon as there is room.
    void standUp();

    struct Posture {
        float capsuleHeight;
        Vec3 headPosition;
        float forward, backward, sidestep; // m/s
    };
    static constexpr Posture kStanding{2.76f, {0, 0.786f, 0}, 5, 4, 5};
    static constexpr Posture kCrouched{1.8f, {0, 0.016f, 0}, 1, 1, 1};
    // The walking speeds of a posture, for whoever gives the player back their legs.
    static void applySpeeds(FPSControllerNEW& c, const Posture& p);

private:
    void crouch();
    bool roomToStand();
    void showSprite();
};

} // namespace wendra
