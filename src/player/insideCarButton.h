#pragma once
// The hide button of the hiding place inside the car in the garage. Sitting in it the player has
// the car's own controls instead of those of play, and getting out stops an engine left running.
#include "player/HideToggle.h"

namespace wendra {

class checkTheCar;

class insideCarButton : public HideToggle {
    WENDRA_COMPONENT(insideCarButton)
public:
    insideCarButton();
    static const HidingPlace kPlace;
    void describe(Fields& f) override;

    Ref<GameObject> startButton, reverseButton, forwardButton;
    Ref<checkTheCar> gameController;
    Ref<GameObject> engineOffSound, engineOnSound, engineStartSound; // each sounds while shown
    Ref<GameObject> objectsHolder; // what the player holds, put away while seated

private:
    void hidControls() override;
    void afterGoIn() override;
    void shownControls() override;
    void afterComeOut() override;
};

} // namespace wendra
