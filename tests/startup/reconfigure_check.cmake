# A configure run with nothing changed leaves the build nothing more to do. Writing a file the
# build reads again, with the same content and a new time (the moc macros did), made every run of
# the scripts rebuild a few dozen steps before the client started.
#
#   cmake -DSOURCE_DIR=<source folder> -DSETTINGS_FROM=<build folder> -DNINJA=<ninja>
#         -P reconfigure_check.cmake
#
# It configures a folder of its own, in the system's temporary folder, with the settings the
# given build folder's cache holds; that folder is only read. Running CMake on the build folder
# itself rewrote its build files while other tests ran from it, and a copy cannot stand in for
# it: its commands name the folder they were made in, so a copy's ninja sees every step as new.
#
# A new folder has built nothing, so ninja's dry run would list every step before and after.
# What makes a built folder's ninja run a step again is a file it reads with a new time, or a
# command that changed; so the folder is configured twice (the first run of a folder reads
# files no later run reads, and lists them), and a third run with nothing changed must give no
# file a new time, but for the files CMake itself rewrites at every run, which must keep what
# they hold (build.ninja and rules.ninja hold every command). On a failure the folder is kept for
# a look, with what those files held before the last run.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT SETTINGS_FROM OR NOT NINJA)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source folder> -DSETTINGS_FROM=<build folder> "
    "-DNINJA=<ninja> -P reconfigure_check.cmake")
endif()

# Written by CMake at every configure run, whatever changed: no step of the build reads them but
# build.ninja and rules.ninja, which ninja reads itself.
set(rewritten_by_cmake build.ninja CMakeFiles/rules.ninja compile_commands.json
  CMakeFiles/TargetDirectories.txt CMakeFiles/clean_additional.cmake CMakeFiles/cmake.check_cache
  CMakeFiles/cmake.verify_globs)

set(temp $ENV{TMPDIR})
if(NOT temp)
  set(temp /tmp)
endif()
string(RANDOM LENGTH 10 name)
set(work ${temp}/pellorin-reconfigure-check-${name})
set(build ${work}/build)

function(fail text)
  message(FATAL_ERROR "${text}\n(the folder is kept for a look: ${work})")
endfunction()

# The build folder's own choices (layout, batching, compiler...), as its cache holds them.
if(NOT EXISTS ${SETTINGS_FROM}/CMakeCache.txt)
  message(FATAL_ERROR "${SETTINGS_FROM} holds no CMakeCache.txt")
endif()
set(names "PELLORIN_[A-Za-z0-9_]+|CMAKE_BUILD_TYPE|CMAKE_DISABLE_PRECOMPILE_HEADERS|CMAKE_PREFIX_PATH")
string(APPEND names "|CMAKE_(C|CXX)_COMPILER(_LAUNCHER)?|CMAKE_(C|CXX|EXE_LINKER|SHARED_LINKER|MODULE_LINKER)_FLAGS(_[A-Z]+)?")
file(STRINGS ${SETTINGS_FROM}/CMakeCache.txt settings REGEX "^(${names}):(BOOL|STRING|PATH|FILEPATH|UNINITIALIZED)=")
list(JOIN settings "\n" settings)
file(MAKE_DIRECTORY ${build})
file(WRITE ${build}/CMakeCache.txt "${settings}\n")

function(configure what)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G Ninja -DCMAKE_MAKE_PROGRAM=${NINJA}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed)
    fail("configuring a folder of its own (${what}) failed:\n${output}${errors}")
  endif()
endfunction()

# Each file of the folder with its time, to the second: "<path>@<time>".
function(times out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${build} ${build}/*)
  set(entries "")
  foreach(file IN LISTS files)
    file(TIMESTAMP ${build}/${file} time "%s" UTC)
    list(APPEND entries "${file}@${time}")
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# Copies CMake's own files to <into>, as ninja sees them: CMake lists a step's inputs in an order
# of its own at each run (a phony step's, for one), which ninja does not mind, so each "build"
# line is copied with its words sorted. Gives each file with a hash of its copy: "<path>@<hash>".
function(contents into out)
  set(entries "")
  foreach(file IN LISTS rewritten_by_cmake)
    if(EXISTS ${build}/${file})
      file(STRINGS ${build}/${file} lines)
      set(text "")
      foreach(line IN LISTS lines)
        if(line MATCHES "^build ")
          string(REPLACE " " ";" words "${line}")
          list(SORT words)
          list(JOIN words " " line)
        endif()
        string(APPEND text "${line}\n")
      endforeach()
      file(WRITE ${into}/${file} "${text}")
      string(SHA256 hash "${text}")
      list(APPEND entries "${file}@${hash}")
    endif()
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

configure("first run")
configure("second run")
times(times_before)
contents(${work}/before contents_before)
# A file written again by the next run then has a later second than any written before.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
configure("with nothing changed")
times(times_after)
contents(${work}/after contents_after)

set(new_times ${times_after})
list(REMOVE_ITEM new_times ${times_before})
set(gone ${times_before})
list(REMOVE_ITEM gone ${times_after})
set(touched "")
foreach(entry IN LISTS new_times gone)
  string(REGEX REPLACE "@[0-9]+$" "" file "${entry}")
  if(NOT file IN_LIST rewritten_by_cmake AND NOT file IN_LIST touched)
    list(APPEND touched ${file})
  endif()
endforeach()
set(changed ${contents_after})
list(REMOVE_ITEM changed ${contents_before})
list(TRANSFORM changed REPLACE "@[0-9a-f]+$" "")

set(problems "")
if(touched)
  list(SORT touched)
  list(JOIN touched "\n  " named)
  string(APPEND problems "configuring again with nothing changed gave these files of the build folder a new "
    "time, or made or removed them (a built folder runs again every step that reads one):\n  ${named}\n")
endif()
if(changed)
  list(JOIN changed "\n  " named)
  string(APPEND problems "configuring again with nothing changed changed what CMake's own files of the build "
    "folder hold (a built folder runs again every step whose command or inputs changed; the folder's "
    "before/ and after/ hold them, each build line's words sorted):\n  ${named}\n")
endif()
if(problems)
  fail("${problems}(the folder was configured with the settings of ${SETTINGS_FROM})")
endif()
file(REMOVE_RECURSE ${work})
list(LENGTH times_after count)
message(STATUS "configuring again left the build's ${count} files as they were")
