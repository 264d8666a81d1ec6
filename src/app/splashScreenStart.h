#pragma once
// The logo screen the app opens on: a pause, the studio's sting, a one-frame smear of the logo,
// a last look, then the main menu.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace wendra {

class splashScreenStart : public Component {
    WENDRA_COMPONENT(splashScreenStart)
public:
    void describe(Fields& f) override;
    void start() override;

    AudioClipRef sound;          // carried by the scene, not played
    AudioClipRef sound2;         // the sting, on this object's audio source
    std::string kestrumVanlig;   // the logo sprite
    std::string kestrumUtsmetad; // the same logo smeared, shown for a blink
    Ref<Image> kestrum;          // the logo on screen

    static constexpr double kBeforeSting = 3.4; // seconds of logo before the sting
    static constexpr double kBeforeSmear = 2;   // seconds from the sting to the smear
    static constexpr double kSmear = 0.05;      // seconds the smeared logo shows
    static constexpr double kBeforeMenu = 5;    // seconds of logo before the menu loads

    Routine showLogo();
};

} // namespace wendra
