# How the build spends its time: debug information and the linker.

# Debug information is for a developer's debugger and crash traces. Without it the objects are a
# fraction of the size and every link much quicker; scripts/test.sh (and so CI) makes its build
# folder without it.
option(PELLORIN_DEBUG_INFO "Compile with debug information (the build type's -g)" ON)
if(NOT PELLORIN_DEBUG_INFO)
  add_compile_options(-g0)
endif()

# mold (Debian's package, installed by scripts/install-deps.sh) links several times faster than
# the default linker; the build uses it when it is there.
option(PELLORIN_MOLD "Link with mold when it is installed" ON)
if(PELLORIN_MOLD)
  find_program(PELLORIN_MOLD_PROGRAM mold)
  if(PELLORIN_MOLD_PROGRAM)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold PELLORIN_LINKER_MOLD_WORKS)
    if(PELLORIN_LINKER_MOLD_WORKS)
      add_link_options(-fuse-ld=mold)
    endif()
  endif()
endif()

# A unity build (which scripts/test.sh chooses for a build folder it makes) compiles App and the
# tests of a program eight files at a time: parsing Qt's headers and making
# the same templates once per batch instead of once per file is most of a clean build's time.
# The batches are chosen so that each compiles as its files do alone (cmake/unity_groups.py); they
# are chosen when the build is configured, so a name added to a file since may need a new
# configure run to move that file out of its batch.
option(PELLORIN_UNITY_BUILD "Compile App and the tests in batches of files" OFF)
set(PELLORIN_UNITY_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/unity_groups.py)
if(PELLORIN_UNITY_BUILD)
  # Once for the whole project: asked again at every batching, Python was looked for and run
  # about forty times a configure run.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
# pellorin_unity_groups(<prefix> <sources...>): sets each batched source's UNITY_GROUP (in the
# calling directory) to <prefix>_u<n>, for a target with UNITY_BUILD ON and UNITY_BUILD_MODE GROUP.
# The batches of a configure run before are kept while the files they were chosen from are the
# same and none of them (nor the script) has changed since: choosing them reads every header of
# the project, which took most of a configure run.
function(pellorin_unity_groups prefix)
  if(NOT Python3_EXECUTABLE)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
  endif()
  set(out ${CMAKE_BINARY_DIR}/unity_groups/${prefix}.cmake)
  set(chosen_from ${out}.inputs)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/unity_groups)
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # Every header of the project: a source's own name that one of them declares as well stays
  # out of the batches.
  file(GLOB_RECURSE headers ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
  set(inputs ${PELLORIN_UNITY_GROUPS_SCRIPT} ${sources} ${headers})
  set(same FALSE)
  if(EXISTS ${out} AND EXISTS ${chosen_from})
    file(READ ${chosen_from} previous)
    if(previous STREQUAL "${inputs}")
      set(same TRUE)
      foreach(input ${inputs})
        if(${input} IS_NEWER_THAN ${chosen_from})
          set(same FALSE)
          break()
        endif()
      endforeach()
    endif()
  endif()
  if(NOT same)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PELLORIN_UNITY_GROUPS_SCRIPT} ${out}.new 8 GROUP
      ${sources} ${headers}
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "unity_groups.py failed for ${prefix}")
    endif()
    # Kept as it was when the batches are the same: CMake reads the file, so a new time would
    # only make the next build configure again.
    file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
    file(REMOVE ${out}.new)
    file(WRITE ${chosen_from} "${inputs}")
  endif()
  include(${out})
  foreach(group ${GROUP_GROUPS})
    set_source_files_properties(${GROUP_${group}} PROPERTIES UNITY_GROUP ${prefix}_${group})
  endforeach()
endfunction()
