# Compiled-in site settings. The default build points at the demo site on loopback.
set(PELLORIN_SITE_ORIGIN "http://127.0.0.1:8765" CACHE STRING "Site origin: scheme, host and port")
set(PELLORIN_IMAGE_BASE "http://127.0.0.1:8765/img-storage" CACHE STRING "Image-storage base")
set(PELLORIN_BUILD_NUMBER "1" CACHE STRING "Build number reported by the package information")
set(PELLORIN_IMAGE_BASE_ALT "http://127.0.0.1:8765/img-storage-alt" CACHE STRING "Alternative image-storage base")

# Plain http is only acceptable for a server on this machine.
function(pellorin_check_origin var)
  set(value "${${var}}")
  if(NOT value MATCHES "^(https?)://([^/:]+|\\[[0-9a-fA-F:]+\\])(:[0-9]+)?(/.*)?$")
    message(FATAL_ERROR "${var}='${value}' is not an origin of the form scheme://host[:port]")
  endif()
  set(scheme "${CMAKE_MATCH_1}")
  set(host "${CMAKE_MATCH_2}")
  if(scheme STREQUAL "http")
    if(NOT (host STREQUAL "localhost" OR host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$" OR host STREQUAL "[::1]"))
      message(FATAL_ERROR "${var}='${value}': plain http is only allowed for a loopback host; use https")
    endif()
  endif()
endfunction()
pellorin_check_origin(PELLORIN_SITE_ORIGIN)
pellorin_check_origin(PELLORIN_IMAGE_BASE)
pellorin_check_origin(PELLORIN_IMAGE_BASE_ALT)

function(pellorin_apply_build_settings target)
  target_compile_definitions(${target} PRIVATE
    PELLORIN_SITE_ORIGIN="${PELLORIN_SITE_ORIGIN}"
    PELLORIN_IMAGE_BASE="${PELLORIN_IMAGE_BASE}"
    PELLORIN_IMAGE_BASE_ALT="${PELLORIN_IMAGE_BASE_ALT}"
    PELLORIN_VERSION="${PROJECT_VERSION}"
    PELLORIN_BUILD_NUMBER="${PELLORIN_BUILD_NUMBER}")
endfunction()
