/*
 * SkivLjud, exposed as an op, plays the clip as a one-shot on the component's own source.
 */
#include "house/playSkiva.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playSkiva);

void playSkiva::describe(Fields& f) {
    WENDRA_FIELDS(f, scarySound);
    WENDRA_OPS(f, SkivLjud);
}

void playSkiva::SkivLjud() {
    audio::ownSource(*this)->playOneShot(scarySound);
}

} // namespace wendra
