# Application assets (translations and images) compiled into App (its shared objects) as Qt resources under ":/assets/".
#
# Images are drawn by us. A drawing is kept as an SVG source under assets/; tools/svg2png renders
# every assets/<path>.svg to assets/<path>.png at build time (unless a PNG of that name is kept
# beside it), so the code names the PNG and the SVG stays the only source. A drawing that must be
# bigger than its own size can say so in its file name: <name>@2x.svg renders at twice its size to
# <name>.png. The SVG files themselves are shipped too (for the SVG view).
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

# It writes the launch logo as plain pixels with the launch frame's own writer (compiled in: the
# Platform library takes that logo as a resource, so svg2png cannot link it).
add_executable(svg2png ${CMAKE_SOURCE_DIR}/tools/svg2png/main.cpp ${CMAKE_SOURCE_DIR}/src/platform/raw_picture.cpp)
target_include_directories(svg2png PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(svg2png PRIVATE Qt6::Gui Qt6::Svg)

file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.png ${CMAKE_SOURCE_DIR}/assets/*.svg
  ${CMAKE_SOURCE_DIR}/assets/*.jpg ${CMAKE_SOURCE_DIR}/assets/*.jpeg ${CMAKE_SOURCE_DIR}/assets/*.gif ${CMAKE_SOURCE_DIR}/assets/*.html)
file(GLOB_RECURSE ASSET_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)

set(rendered_assets)
foreach(svg ${ASSET_SVGS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" "" stem "${rel}")
  set(scale 1)
  if(stem MATCHES "^(.*)@([0-9]+)x$")
    set(stem "${CMAKE_MATCH_1}")
    set(scale "${CMAKE_MATCH_2}")
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/${stem}.png)
    continue()
  endif()
  set(png ${CMAKE_BINARY_DIR}/rendered/${stem}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:svg2png> ${svg} ${png} ${scale}
    DEPENDS svg2png ${svg}
    COMMENT "Rendering ${rel}"
    VERBATIM)
  set_source_files_properties(${png} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS ${stem}.png)
  list(APPEND rendered_assets ${png})
endforeach()

if(ASSET_FILES)
  qt_add_resources(AppObjects "app_assets"
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}
    FILES ${ASSET_FILES})
endif()
if(rendered_assets)
  qt_add_resources(AppObjects "app_rendered_assets"
    PREFIX "/"
    FILES ${rendered_assets})
endif()
