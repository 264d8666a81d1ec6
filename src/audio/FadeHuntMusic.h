#pragma once
// The music of the other pursuers' hunts, on its own source: while the second pursuer hunts it
// rises to 0.5 and the house's music gives way; after, it falls at 0.1 a second and the house's
// music comes back. The apparition's fight, the head's chase and the book's scene put their own
// tunes on it.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeMusic;

class FadeHuntMusic : public Component {
    WENDRA_COMPONENT(FadeHuntMusic)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    AudioClipRef huntingMusic, fightVorsantheMusic, headHuntMusic, bookMusic;
    float volume = 0;           // scene data
    bool fading = false;        // scene data
    bool playMusic = false;     // the source should play
    bool musicOn = false;       // the source has been started
    bool momHunt = false;       // the second pursuer hunts
    bool stopFade = false;      // the rise has reached its level; the fall is under way
    Ref<fadeMusic> musicHolder; // the house's music, which gives way to this

    static constexpr float kLevel = 0.5f;
    static constexpr float kRise = 0.3f, kFall = 0.1f; // per second

    void fightVorsanthe();
    void NotfightVorsanthe();
    void headHuntStarts();
    void bookMusicStarts(); // once through: the scene it plays under ends with it

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
