# The desktop backend (src/platform/desktop), the wendra program and their tests need SDL2,
# SDL2_ttf, libepoxy (OpenGL), stb and OpenAL (OpenAL Soft, for the spatial sound). The headless engine, wendra-sim and their tests need none
# of them. WENDRA_DESKTOP decides: AUTO builds the desktop where pkg-config finds all four, ON
# makes their absence a configure error, OFF never builds it. WENDRA_DESKTOP_ENABLED carries the
# outcome to the folders; the cache keeps it for scripts as WENDRA_DESKTOP_BUILT.
set(WENDRA_DESKTOP AUTO CACHE STRING "Build the desktop backend and the wendra program: AUTO, ON or OFF")
set_property(CACHE WENDRA_DESKTOP PROPERTY STRINGS AUTO ON OFF)

string(TOUPPER "${WENDRA_DESKTOP}" wendra_desktop_mode)
if(wendra_desktop_mode MATCHES "^(ON|YES|TRUE|Y|1)$")
  set(wendra_desktop_mode ON)
elseif(wendra_desktop_mode MATCHES "^(OFF|NO|FALSE|N|0)$")
  set(wendra_desktop_mode OFF)
elseif(NOT wendra_desktop_mode STREQUAL "AUTO")
  message(FATAL_ERROR "WENDRA_DESKTOP is '${WENDRA_DESKTOP}'; it takes AUTO, ON or OFF")
endif()

set(WENDRA_DESKTOP_ENABLED OFF)
if(wendra_desktop_mode STREQUAL "OFF")
  message(STATUS "Desktop: off (WENDRA_DESKTOP=OFF); building without the desktop backend, the wendra program "
                 "and their tests")
else()
  set(wendra_desktop_missing)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    foreach(module IN ITEMS sdl2 SDL2_ttf epoxy stb)
      string(TOUPPER "WENDRA_${module}" prefix)
      pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
      if(NOT ${prefix}_FOUND)
        list(APPEND wendra_desktop_missing ${module})
      endif()
    endforeach()
  else()
    set(wendra_desktop_missing pkg-config)
  endif()
  # OpenAL places the sounds in three dimensions; CMake's own module finds it.
  find_package(OpenAL QUIET)
  if(OPENAL_FOUND AND NOT TARGET OpenAL::OpenAL)
    add_library(OpenAL::OpenAL UNKNOWN IMPORTED)
    set_target_properties(OpenAL::OpenAL PROPERTIES IMPORTED_LOCATION "${OPENAL_LIBRARY}")
  endif()
  if(NOT OPENAL_FOUND)
    list(APPEND wendra_desktop_missing "OpenAL (Debian: libopenal-dev)")
  endif()
  if(NOT wendra_desktop_missing)
    set(WENDRA_DESKTOP_ENABLED ON)
    message(STATUS "Desktop: on (SDL2, SDL2_ttf, libepoxy, stb and OpenAL found)")
  elseif(wendra_desktop_mode STREQUAL "ON")
    string(REPLACE ";" ", " missing "${wendra_desktop_missing}")
    message(FATAL_ERROR "WENDRA_DESKTOP is ON but these are not found: ${missing}. "
                        "Install the desktop's packages (scripts/deps.sh lists them), or build without "
                        "the desktop: cmake --preset headless, or -DWENDRA_DESKTOP=OFF.")
  else()
    string(REPLACE ";" ", " missing "${wendra_desktop_missing}")
    message(STATUS "Desktop: off, not found: ${missing}; building without the desktop "
                   "backend, the wendra program and their tests (-DWENDRA_DESKTOP=ON makes this an error)")
  endif()
endif()
set(WENDRA_DESKTOP_BUILT ${WENDRA_DESKTOP_ENABLED} CACHE INTERNAL "Whether this build has the desktop")
