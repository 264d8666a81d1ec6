#pragma once
// The winch's creak: it plays, looping on its own source, while the player cranks, and stops as
// soon as they let go or look away from the handle.
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class vevarBrunnLjud : public Component {
    WENDRA_COMPONENT(vevarBrunnLjud)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    AudioClipRef vevLjud;
    bool PlayerVevar = false; // cranking
    bool soundPlaying = false;

    void vevar();
    void vevarInte();

private:
    AudioSource& source();
    Ref<AudioSource> audioSource_;
};

} // namespace wendra
