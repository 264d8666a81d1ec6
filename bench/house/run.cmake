# Times one headless run of house-run.wsim and says how many times faster than real time it went:
# cmake --build --preset release --target house_run_bench (or the dev preset's). One run, one
# figure: the machine may be shared, so compare runs made back to back.
string(TIMESTAMP start "%s%f")
execute_process(COMMAND "${SIM}" --script "${SCRIPT}" --assets "${ASSETS}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TIMESTAMP end "%s%f")
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "wendra-sim exited ${rc}:\n${out}${err}")
endif()
if(NOT out MATCHES "World.frameCount = ([0-9]+)")
  message(FATAL_ERROR "the script did not print World.frameCount:\n${out}")
endif()
# wendra-sim runs frames of 1/60 s.
math(EXPR simulatedMillis "${CMAKE_MATCH_1} * 1000 / 60")
math(EXPR micros "${end} - ${start}")
# CMake's arithmetic is integral: the ratio in hundredths, times in milliseconds.
math(EXPR ratio100 "${simulatedMillis} * 100000 / ${micros}")
math(EXPR ratioWhole "${ratio100} / 100")
math(EXPR ratioFrac "${ratio100} % 100")
math(EXPR millis "${micros} / 1000")
if(ratioFrac LESS 10)
  set(ratioFrac "0${ratioFrac}")
endif()
message("house run: ${simulatedMillis} ms simulated in ${millis} ms of wall time, ${ratioWhole}.${ratioFrac} times real time")
