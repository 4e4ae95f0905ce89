# Runs the build's site-setting checks on the values given with -D (cmake -P), as a configure run
# of the project would: a refused value ends it with an error, a doubtful one warns.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SiteChecks.cmake)
pellorin_check_site_settings()
message(STATUS "site settings accepted")
