# Application assets (translations and images) compiled into App as Qt resources under ":/assets/".
# Images are drawn as SVG sources under assets/; the asset tooling may render them to PNG at build time.
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.png ${CMAKE_SOURCE_DIR}/assets/*.svg
  ${CMAKE_SOURCE_DIR}/assets/*.jpg ${CMAKE_SOURCE_DIR}/assets/*.gif ${CMAKE_SOURCE_DIR}/assets/*.html)
if(ASSET_FILES)
  set(asset_aliases)
  foreach(f ${ASSET_FILES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    list(APPEND asset_aliases ${rel})
  endforeach()
  qt_add_resources(App "app_assets"
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}
    FILES ${ASSET_FILES})
endif()
