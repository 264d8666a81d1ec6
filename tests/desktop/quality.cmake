# --quality holds the level it names for the whole run: after a script loads the house, whose
# start sets the level the options stored, and after the house is entered through the menu.
# Each run measures a few frames where its script leaves the game, so the report says what was
# drawn; without --quality the stored level is the one drawn, which is what the hold overrides.
function(run_wendra script quality want)
  file(WRITE "${WORK}/${script}.wsim" "${ARGN}")
  set(args --assets "${ASSETS}" --script "${WORK}/${script}.wsim" --bench-frames 2 --mute)
  if(NOT quality STREQUAL "")
    list(APPEND args --quality ${quality})
  endif()
  execute_process(COMMAND "${WENDRA}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${want}")
    message(FATAL_ERROR "${script} with --quality '${quality}': exit ${rc}, wanted \"${want}\" in:\n${out}${err}")
  endif()
endfunction()

set(house "pref graphSettings 0\nload Scene\nframes 3\n")
run_wendra(quality-script 2 "frames of Scene at [0-9]+x[0-9]+, quality 2 " "${house}expect World.qualityLevel == 2\n")
run_wendra(quality-stored "" "frames of Scene at [0-9]+x[0-9]+, quality 1 " "${house}expect World.qualityLevel == 1\n")

# Stored as Low (the options keep levels 0 and 1 swapped), entered through the menu.
string(CONCAT menu "pref GDPRoption 1\npref graphSettings 1\nstart\nrun 10.5\nexpect-scene Menu\n"
         "tap Canvas/MenuButtons/PlayButton\nframes 1\ntap Canvas/DifficultyPanel/ContinueButton\nframes 3\n"
         "expect-scene Scene\n")
run_wendra(quality-menu 3 "frames of Scene at [0-9]+x[0-9]+, quality 3 \\(3D at 100%"
           "${menu}expect World.qualityLevel == 3\n")
run_wendra(quality-menu-stored "" "frames of Scene at [0-9]+x[0-9]+, quality 0 " "${menu}expect World.qualityLevel == 0\n")
