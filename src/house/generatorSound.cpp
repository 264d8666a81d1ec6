/*
 * startGen() plays the start clip and starts genTimer(), which waits kStartSeconds before runGen()
 * starts the object's source.
 */
#include "house/generatorSound.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(generatorSound);

void generatorSound::describe(Fields& f) {
    WENDRA_FIELDS(f, generatorStart, generatorRun);
    WENDRA_OPS(f, startGen, runGen);
    WENDRA_ROUTINES(f, genTimer);
}

void generatorSound::startGen() {
    audio::ownSource(*this)->playOneShot(generatorStart);
    startRoutine(genTimer());
}

Routine generatorSound::genTimer() {
    co_await waitSeconds(kStartSeconds);
    runGen();
}

void generatorSound::runGen() {
    // No clip is passed, so what sounds is whatever the source itself holds.
    audio::ownSource(*this)->play();
}

} // namespace wendra
