# A configure run with nothing changed leaves the build nothing more to do. Writing a file the
# build reads again, with the same content and a new time (the moc macros did), made every run of
# the scripts rebuild a few dozen steps before the client started.
#
#   cmake -DBUILD_DIR=<build folder> -DNINJA=<ninja> -P reconfigure_check.cmake
#
# It configures that folder again, as it is, and compares what ninja would do before and after.
# ninja is given a file that includes the folder's build.ninja rather than build.ninja itself: on
# build.ninja it would first look whether a globbed folder changed, which only running CMake can
# tell, and a dry run stops there.
if(NOT BUILD_DIR OR NOT NINJA)
  message(FATAL_ERROR "usage: cmake -DBUILD_DIR=<build folder> -DNINJA=<ninja> -P reconfigure_check.cmake")
endif()
set(manifest ${BUILD_DIR}/reconfigure_check/all.ninja)
file(CONFIGURE OUTPUT ${manifest} CONTENT "include build.ninja\n")

# The steps ninja would run, without their "[n/m] " counters.
function(pending out)
  execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -f ${manifest} -n
    OUTPUT_VARIABLE steps ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ninja -n failed: ${errors}")
  endif()
  string(REGEX REPLACE "\\[[0-9]+/[0-9]+\\] " "" steps "${steps}")
  string(REPLACE ";" "," steps "${steps}")
  string(REPLACE "\n" ";" steps "${steps}")
  list(FILTER steps EXCLUDE REGEX "^ninja: ")
  set(${out} ${steps} PARENT_SCOPE)
endfunction()

pending(before)
execute_process(COMMAND ${CMAKE_COMMAND} ${BUILD_DIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "configuring ${BUILD_DIR} again failed:\n${output}${errors}")
endif()
pending(after)
set(added ${after})
if(before)
  list(REMOVE_ITEM added ${before})
endif()
if(added)
  list(LENGTH added count)
  list(JOIN added "\n  " named)
  message(FATAL_ERROR "configuring again with nothing changed gave the build ${count} steps to do:\n  ${named}")
endif()
list(LENGTH before count)
message(STATUS "configuring again left the build nothing new to do (${count} steps pending before and after)")
