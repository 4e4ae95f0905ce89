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
