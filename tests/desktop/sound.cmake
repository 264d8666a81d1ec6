# Runs the menu scene with SDL's disk audio driver, which writes what the mixer makes to a file,
# and checks that the menu's music is heard: it plays on its own, with nothing pressed.
#
# The driver writes in real time, a buffer of 512 frames about every 10 ms of the clock, so the
# size of the file is how long the device was open: the machine's speed and load, not the game's.
# What the file holds is checked instead. It opens with silence while the clips are made in the
# background (the benchmark waits for them before its frames, so the music starts inside the
# run) and may end with a buffer of silence from the game letting go of its sounds before the
# device closes. Between the first and the last sound the music must play on: at least two
# buffers of it (some 20 ms; the 130 frames wendra draws once the clips are made take ten times
# that on the software renderer, and longer on a loaded machine) with at most one sample in a
# hundred silent, so music that drops out fails as well as none.
file(REMOVE "${OUT}")
set(ENV{SDL_AUDIODRIVER} disk)
set(ENV{SDL_DISKAUDIOFILE} "${OUT}")
execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" --scene Consent --bench-frames 120
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wendra exited ${rc}:\n${out}${err}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "the sound device wrote nothing to ${OUT}")
endif()
# 32-bit float samples, two to a frame, each eight hex digits; a buffer is 1024 of them. Each
# sample becomes one letter, 0 for silence and x for sound, so that the first and the last sound
# are found with plain searches.
file(READ "${OUT}" samples HEX)
string(REGEX MATCHALL "........" samples "${samples}")
list(TRANSFORM samples REPLACE "^00000000$" "0")
list(TRANSFORM samples REPLACE "^........$" "x")
list(JOIN samples "" samples)
string(LENGTH "${samples}" total)
string(FIND "${samples}" "x" first)
if(first EQUAL -1)
  message(FATAL_ERROR "the menu was silent: ${total} samples, all of them zero")
endif()
string(FIND "${samples}" "x" last REVERSE)
math(EXPR span "${last} + 1 - ${first}")
string(SUBSTRING "${samples}" ${first} ${span} music)
string(REPLACE "x" "" gaps "${music}")
string(LENGTH "${gaps}" silent)
message("${total} samples of sound: silence up to ${first}, then ${span} to the last sound, ${silent} of them silent")
if(span LESS 2048)
  message(FATAL_ERROR "the music played for only ${span} samples")
endif()
math(EXPR allowed "${span} / 100")
if(silent GREATER allowed)
  message(FATAL_ERROR "the music dropped out: ${silent} of its ${span} samples are silent")
endif()
