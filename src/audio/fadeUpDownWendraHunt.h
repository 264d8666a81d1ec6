#pragma once
// The music of Wendra's hunt, on its own source. While a hunt is on it rises to 0.7 and holds
// there; when the hunt ends it falls away at 0.1 a second. A capture lets it die slowly, unless
// her blow lands, which cuts it in about two thirds of a second; when she is put out of action
// it dies slowly too.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeUpDownWendraHunt : public Component {
    WENDRA_COMPONENT(fadeUpDownWendraHunt)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool playerCaught = false;      // a capture: the music goes
    bool wendraSmackPlayer = false; // with the capture, her blow: it goes at once
    bool wendraDead = false;        // she is down: the music goes
    bool startFade = false;         // a hunt is on
    bool musicOn = false;           // the rise has reached its level
    bool startMusic = false;        // the source has been started for this hunt
    bool stopMusic = false;         // scene data
    float volume = 0;               // scene data

    static constexpr float kLevel = 0.7f;                   // the hunt's level
    static constexpr float kRise = 0.2f, kFall = 0.1f;      // per second
    static constexpr float kSlowFall = 0.05f, kCut = 1.05f; // per second

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
