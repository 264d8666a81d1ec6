/*
 * Runs a picture button from polled touches and from coroutines that drive its alpha. start()
 * plays introduce() once; after that, update() answers a raised scriptReady with StartFade(),
 * which sets buttonReady when it ends. A tap then clears buttonReady and swaps Menu for
 * difficultyMenu.
 */
#include "app/fadeText.h"

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeText);

void fadeText::describe(Fields& f) {
    WENDRA_FIELDS(f, text, fadeTextSpeed, buttonReady, ljudHolder, difficultyMenu, Menu, helpButton,
                  quitButton, moreGamesButton, buttonEffect, playButton, scriptReady);
    WENDRA_ROUTINES(f, StartFade);
}

void fadeText::start() {
    startRoutine(introduce());
}

void fadeText::update(float) {
    if (buttonReady) {
        // Folded into one flag, so two fingers lifting together still make one tap.
        bool tapped = false;
        for (const Touch& t : world().input().touches())
            tapped = tapped || (t.phase == TouchPhase::Ended && text->hitTest(t.position));
        if (tapped) {
            ljudHolder->buttonClick();
            buttonReady = false;
            text->color.a = 0;
            showButtons(false);
            difficultyMenu->setActive(true);
            Menu->setActive(false);
        }
    }
    if (scriptReady) {
        scriptReady = false;
        startRoutine(StartFade());
    }
}

Routine fadeText::fadeIn() {
    // The alpha follows t, which grows by frame time; the last frame lands exactly on 1.
    float t = 0;
    for (;;) {
        text->color.a = math::lerp(0, 1, t);
        // Tested after the alpha is set, so the full value is shown before leaving. With speed 2
        // and frames of 0.125 s, t steps by 0.25 and the loop ends after four waits. A speed of 0
        // would never end it.
        if (t >= 1) break;
        co_await nextFrame();
        t += world().time().deltaTime * fadeTextSpeed;
    }
}

Routine fadeText::introduce() {
    co_await fadeIn();
    text->texture = buttonEffect;
    showButtons(true);
    co_await waitSeconds(kIntroFlash);
    text->texture = playButton;
}

Routine fadeText::StartFade() {
    text->texture = playButton;
    co_await fadeIn();
    text->texture = buttonEffect;
    showButtons(true);
    co_await waitSeconds(kFlash);
    text->texture = playButton;
    // Ready again: without this the button is dead after its first use.
    buttonReady = true;
}

void fadeText::showButtons(bool shown) {
    helpButton->setActive(shown);
    quitButton->setActive(shown);
    moreGamesButton->setActive(shown);
}

} // namespace wendra
