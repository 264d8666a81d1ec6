# ./scripts/play where the window would show nothing (SDL_VIDEODRIVER=offscreen, set by the test):
# asked to play, it plays the game headless and ends instead of opening a window nobody sees that
# never closes; its arguments reach the game, which runs there when they make a run that ends by
# itself (a screenshot) and reports a mistake in them. The game alone refuses play there too.
# Every run has a time limit, so a window that never ends fails the test rather than holding it.
# WENDRA_PLAY_BUILD points the script at this build, so it builds nothing.
set(ENV{WENDRA_PLAY_BUILD} "${BUILD}")
function(play expected_rc)
  execute_process(COMMAND "${ROOT}/scripts/play" ${ARGN} TIMEOUT 60
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${expected_rc}")
    message(FATAL_ERROR "scripts/play ${ARGN} exited \"${rc}\", not ${expected_rc}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

play(0)
if(NOT err MATCHES "offscreen driver shows no window" OR NOT err MATCHES "Playing the game headless instead")
  message(FATAL_ERROR "no word of the offscreen window and the headless game:\n${err}")
endif()
if(NOT out MATCHES "~ The first day ~\n" OR NOT out MATCHES "Wendra has you" OR NOT out MATCHES "~ The second day ~\n"
   OR NOT out MATCHES "You can walk again")
  message(FATAL_ERROR "the headless game did not play to the second morning:\n${out}")
endif()

file(REMOVE "${OUT}")
play(0 --assets "${ASSETS}" --scene Consent --screenshot "${OUT}")
if(NOT EXISTS "${OUT}" OR NOT out MATCHES "screenshot: ")
  message(FATAL_ERROR "the game took no screenshot offscreen:\n${out}${err}")
endif()

play(64 --scene Consent --no-such-option)
if(NOT err MATCHES "unknown option --no-such-option")
  message(FATAL_ERROR "the game did not tell the mistake in the arguments:\n${err}")
endif()

execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "69" OR NOT err MATCHES "would never end")
  message(FATAL_ERROR "wendra, asked to play offscreen, exited \"${rc}\":\n${err}")
endif()
