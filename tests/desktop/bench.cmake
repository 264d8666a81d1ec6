# Runs wendra's benchmark mode for a few frames of the game-like stand-in scene and checks that
# its report is whole: every part of the frame timed, what was drawn counted. How fast the frames
# are is for a person reading the report, not for this check.
execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" --scene Rooms --quality 1 --bench-frames 5 --bench-stages --mute
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wendra exited ${rc}")
endif()
foreach(line "bench: 5 frames of Rooms at 1280x720, quality 1 \\(3D at 50%" "renderer: .*3D picture copied on its"
             "frame: +median" "cpu: +[0-9.]+ ms a frame" "  3D: +median" "  upscale: +median" "  interface: +median"
             "drawn: +[1-9][0-9]* renderers in [1-9][0-9]* batches, [0-9]+ particles; [1-9][0-9]* interface shapes"
             "memory: +[0-9]+ MB peak")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the report has no line like \"${line}\"")
  endif()
endforeach()
execute_process(COMMAND "${WENDRA}" --bench-stages RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 64 OR NOT err MATCHES "--bench-stages goes with --bench-frames")
  message(FATAL_ERROR "--bench-stages alone: exit ${rc}, ${err}")
endif()

# Measured from where a script leaves the game: the camera turned to look down the rooms is what
# is drawn. A script that fails is reported as such and nothing is measured.
file(WRITE "${WORK}/bench-walk.wsim" "load Rooms\nrun 0.5\nset \"Main Camera.Transform.eulerAngles\" (0, 90, 0)\nrun 0.2\n")
execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" --script "${WORK}/bench-walk.wsim" --bench-frames 3 --mute
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "bench: 3 frames of Rooms at" OR NOT out MATCHES "drawn: +[1-9]")
  message(FATAL_ERROR "bench after a script: exit ${rc}, ${out}${err}")
endif()
file(WRITE "${WORK}/bench-fails.wsim" "load Rooms\nexpect \"Main Camera.Camera.enabled\" == false\n")
execute_process(COMMAND "${WENDRA}" --assets "${ASSETS}" --script "${WORK}/bench-fails.wsim" --bench-frames 3 --mute
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR out MATCHES "bench:")
  message(FATAL_ERROR "bench after a failing script: exit ${rc}, ${out}${err}")
endif()
