/*
 * Sets Wendra's cell flags as colliders enter. Her first counted entry marks the prison door
 * closed, starts her search and silences the alarms; a later one only clears prisondoorClosed.
 * Both need a player who has not escaped and whom she does not see. The player's own entry sets
 * playerEscaped, which nothing here clears, so her entries change nothing afterwards.
 */
#include "enemy/wendraClosePrisondoor.h"

#include "enemy/EnemyAIWendra.h"
#include "house/camLampBlink.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(wendraClosePrisondoor);

void wendraClosePrisondoor::describe(Fields& f) {
    WENDRA_FIELDS(f, prisonDoor, wendra, wendraEyes, noiceObjects, doorClosed, camSound, firstTime,
                  playerEscaped);
    // The attic's boards are not in the house until the attic's way out is built.
    WENDRA_OPTIONAL_FIELDS(f, planka1, planka2, planka3);
}

void wendraClosePrisondoor::onTriggerEnter(Collider& other) {
    EnemyAIWendra& w = *wendra;
    if (other.gameObject().compareTag("wendra") && !playerEscaped && !w.seePlayer) {
        if (!firstTime) {
            firstTime = true;
            w.prisondoorClosed = true;
            w.wendraHearObject = false;
            w.startTimerSearch = true;
            w.timerSearch = kSearchDone;
            noiceObjects->setActive(false);
            camSound->soundOff = true;
        } else {
            w.prisondoorClosed = false;
        }
    }
    if (other.gameObject().compareTag("Player")) {
        w.playerInPrison = false;
        w.playerHiding = false;
        playerEscaped = true;
    }
}

void wendraClosePrisondoor::onTriggerStay(Collider& other) {
    // Checked on stay, not entry, so it also catches her spotting the player after she has walked
    // in.
    if (other.gameObject().compareTag("wendra") && wendra->seePlayer && doorClosed) doorClosed = false;
}

} // namespace wendra
