# moc without reading Qt's and the standard library's headers (cmake/moc.sh.in says why).
# pellorin_fast_moc() is called once every target is defined: it points each target that runs
# moc at the wrapper.
option(PELLORIN_FAST_MOC "Run moc with the system headers' macros read once, not per header" ON)

function(pellorin_fast_moc_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    pellorin_fast_moc_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pellorin_fast_moc)
  if(NOT PELLORIN_FAST_MOC)
    return()
  endif()
  get_target_property(moc Qt6::moc LOCATION)
  # Every Qt module's folder that is installed, and the other libraries whose headers the
  # project's headers include.
  get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(dirs ${core_dirs})
  foreach(lib QCoro6::Core QCoro6::Network)
    if(TARGET ${lib})
      get_target_property(lib_dirs ${lib} INTERFACE_INCLUDE_DIRECTORIES)
      list(APPEND dirs ${lib_dirs})
    endif()
  endforeach()
  set(source "")
  foreach(dir ${core_dirs})
    if(EXISTS ${dir}/QtCore/QtCore)
      file(GLOB modules LIST_DIRECTORIES true ${dir}/Qt*)
      foreach(module ${modules})
        get_filename_component(name ${module} NAME)
        # The umbrella header of each module the build uses.
        if(name MATCHES "^Qt(Core|Gui|Widgets|Network|Test|Sql|Svg|SvgWidgets|WebSockets|HttpServer|DBus)$"
           AND EXISTS ${module}/${name})
          list(APPEND dirs ${module})
          string(APPEND source "#include <${name}>\n")
        endif()
      endforeach()
    endif()
  endforeach()
  string(APPEND source "#include <QCoroTask>\n#include <memory>\n#include <functional>\n#include <optional>\n")
  # Both files are written only when what they hold changes: every moc run reads the macros, so a
  # new time on the same macros made every target's moc, and what includes its output, run again
  # at each configure with nothing changed.
  set(macros ${CMAKE_BINARY_DIR}/moc_macros/macros.h)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/moc_macros/all.cpp CONTENT "${source}" @ONLY)
  set(include_flags "")
  foreach(dir ${dirs})
    list(APPEND include_flags -I${dir})
  endforeach()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fPIC -dM -E -DQT_NO_DEBUG -DQT_CORE_LIB -DQT_GUI_LIB
      -DQT_WIDGETS_LIB -DQT_NETWORK_LIB ${include_flags} ${CMAKE_BINARY_DIR}/moc_macros/all.cpp
    OUTPUT_FILE ${macros}.new RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    file(REMOVE ${macros}.new)
    message(WARNING "moc runs as usual: the macros of Qt's headers could not be read: ${errors}")
    return()
  endif()
  file(COPY_FILE ${macros}.new ${macros} ONLY_IF_DIFFERENT)
  file(REMOVE ${macros}.new)
  set(PELLORIN_MOC_MACROS ${macros})
  set(PELLORIN_MOC_REAL ${moc})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc.sh.in ${CMAKE_BINARY_DIR}/moc_macros/moc @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  pellorin_fast_moc_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc_macros/moc)
    endif()
  endforeach()
endfunction()
