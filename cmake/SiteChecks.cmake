# The checks of the compiled-in site settings, run when the build is configured (BuildSettings.cmake)
# and by the tests on values of their own (tests/support/site_settings_test.cmake).

# Plain http is only acceptable for a server on this machine. Sets <var>_LOOPBACK in the caller:
# whether the address names this machine.
function(pellorin_check_origin var)
  set(value "${${var}}")
  if(NOT value MATCHES "^(https?)://([^/:]+|\\[[0-9a-fA-F:]+\\])(:[0-9]+)?(/.*)?$")
    message(FATAL_ERROR "${var}='${value}' is not an origin of the form scheme://host[:port]")
  endif()
  set(scheme "${CMAKE_MATCH_1}")
  set(host "${CMAKE_MATCH_2}")
  set(loopback OFF)
  if(host STREQUAL "localhost" OR host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$" OR host STREQUAL "[::1]")
    set(loopback ON)
  endif()
  if(scheme STREQUAL "http" AND NOT loopback)
    message(FATAL_ERROR "${var}='${value}': plain http is only allowed for a loopback host; use https")
  endif()
  set(${var}_LOOPBACK ${loopback} PARENT_SCOPE)
endfunction()

# The site's addresses as the build was given them: each an origin, plain http only on loopback.
# The image-storage bases (the avatars and other stored pictures) are settings of their own, as a
# site may keep its pictures on another host; but a build for a real site whose pictures still
# come from this machine is almost always a forgotten setting, and shows no avatars to any player.
function(pellorin_check_site_settings)
  pellorin_check_origin(PELLORIN_SITE_ORIGIN)
  pellorin_check_origin(PELLORIN_IMAGE_BASE)
  pellorin_check_origin(PELLORIN_IMAGE_BASE_ALT)
  if(NOT PELLORIN_SITE_ORIGIN_LOOPBACK)
    foreach(var PELLORIN_IMAGE_BASE PELLORIN_IMAGE_BASE_ALT)
      if(${var}_LOOPBACK)
        message(WARNING "${var} (${${var}}) is on this machine, while PELLORIN_SITE_ORIGIN "
          "(${PELLORIN_SITE_ORIGIN}) is not: the client would ask this machine for the site's "
          "stored pictures (the avatars). Set -D${var}=https://<image host>/<path> as well.")
      endif()
    endforeach()
  endif()
endfunction()

