# The build walks its folders from explicit lists. A folder under BASE that holds C++ sources or
# a CMakeLists.txt but is on neither list (LISTED, or IGNORE for one walked some other way) fails
# the configure, so a new subsystem's code or tests are never left out of the build unnoticed.
# The folder listing is a configure dependency: creating a folder re-runs this check.
function(wendra_check_folders_listed base)
  cmake_parse_arguments(F "" "" "LISTED;IGNORE" ${ARGN})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${base}" "${base}/*")
  foreach(entry ${entries})
    if(IS_DIRECTORY "${base}/${entry}" AND NOT entry IN_LIST F_LISTED AND NOT entry IN_LIST F_IGNORE)
      file(GLOB_RECURSE sources "${base}/${entry}/*.cpp" "${base}/${entry}/CMakeLists.txt")
      if(sources)
        file(RELATIVE_PATH where "${PROJECT_SOURCE_DIR}" "${base}/${entry}")
        file(RELATIVE_PATH list_file "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_FILE}")
        message(FATAL_ERROR "${where}/ holds sources but is not listed in ${list_file}: add it to the list there")
      endif()
    endif()
  endforeach()
endfunction()
