# Compiled-in site settings. The default build points at the demo site on loopback.
set(PELLORIN_SITE_ORIGIN "http://127.0.0.1:8765" CACHE STRING "Site origin: scheme, host and port")
# The shipped app: the Malaysia layout built for the default site above, as it was shipped while
# every build kept its secrets, preferences and pictures in one place. It alone takes that place
# over (src/platform/linux/app_identity.h); every other layout and site starts with its own.
set(PELLORIN_SHIPPED_LAYOUT "my")
set(PELLORIN_SHIPPED_SITE_ORIGIN "http://127.0.0.1:8765")
set(PELLORIN_IMAGE_BASE "http://127.0.0.1:8765/img-storage" CACHE STRING "Image-storage base")
set(PELLORIN_BUILD_NUMBER "1" CACHE STRING "Build number reported by the package information")
set(PELLORIN_IMAGE_BASE_ALT "http://127.0.0.1:8765/img-storage-alt" CACHE STRING "Alternative image-storage base")

include(${CMAKE_CURRENT_LIST_DIR}/SiteChecks.cmake)
pellorin_check_site_settings()

function(pellorin_apply_build_settings target)
  target_compile_definitions(${target} PRIVATE
    PELLORIN_SITE_ORIGIN="${PELLORIN_SITE_ORIGIN}"
    PELLORIN_IMAGE_BASE="${PELLORIN_IMAGE_BASE}"
    PELLORIN_IMAGE_BASE_ALT="${PELLORIN_IMAGE_BASE_ALT}"
    PELLORIN_VERSION="${PROJECT_VERSION}"
    PELLORIN_BUILD_NUMBER="${PELLORIN_BUILD_NUMBER}")
endfunction()
