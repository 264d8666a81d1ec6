# Runs wendra for a screenshot of the consent menu and checks that a PNG of the window's size
# came out. What the picture shows is checked by the window tests.
file(REMOVE "${OUT}")
execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" --scene Consent --screenshot "${OUT}" --at 0.5
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wendra exited ${rc}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no picture at ${OUT}")
endif()
file(READ "${OUT}" head LIMIT 24 HEX)
# The PNG signature, then the header chunk with the width and height (1280 x 720).
if(NOT head MATCHES "^89504e470d0a1a0a0000000d4948445200000500000002d0")
  message(FATAL_ERROR "${OUT} is not a 1280x720 PNG: ${head}")
endif()
