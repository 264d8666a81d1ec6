# The desktop's libraries (SDL2, SDL2_ttf, libepoxy and OpenGL, OpenAL, stb) are included only inside
# src/platform/desktop, so that everything else builds where they are not installed. A build
# without the desktop cannot see a stray include by itself where the headers happen to be there.
file(GLOB_RECURSE sources "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h"
     "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h")
list(FILTER sources EXCLUDE REGEX "^${ROOT}/src/platform/desktop/")
set(strays)
foreach(file ${sources})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|epoxy/|GL/|EGL/|KHR/|AL/|stb)")
  if(lines)
    file(RELATIVE_PATH rel "${ROOT}" "${file}")
    list(APPEND strays "${rel}: ${lines}")
  endif()
endforeach()
if(strays)
  string(REPLACE ";" "\n  " strays "${strays}")
  message(FATAL_ERROR "the desktop's libraries are included outside src/platform/desktop:\n  ${strays}")
endif()
list(LENGTH sources count)
message("${count} sources outside the desktop include none of its libraries")
