# The product's web addresses, from the cache so that a packager sets each at
# configure time. The addresses on the web site's host follow that host unless
# they were given themselves, also when only the host changes in an existing
# build tree. Hosts default to the reserved .example domain, and a build that
# ships them is told so.

set(HALCYRA_WEBSITE_HOST "www.halcyra.example" CACHE STRING "Product web site host, named in the recommendation mail")
set(HALCYRA_WEBSITE_ADDRESS "" CACHE STRING
    "Scheme and host of the web site's advertising-tracking address (empty: http:// and the web site host)")
set(HALCYRA_DOWNLOAD_ADDRESS "" CACHE STRING
    "Scheme and host of the download page (empty: http:// and the web site host)")
set(HALCYRA_SUPPORT_HOST "" CACHE STRING "Host of the support page, shown without a scheme (empty: the web site host)")
set(HALCYRA_MAKER_ADDRESS "www.stillwave.example" CACHE STRING "The maker's web address shown in the About box")

# Letters, digits, hyphens and dots, an optional port: anything else (a blank,
# '&', '#', '%', a quote) would break the mail text or the C string it becomes.
set(halcyra_host_pattern "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")

function(halcyra_check_host name value)
  if(NOT "${value}" MATCHES "${halcyra_host_pattern}")
    message(FATAL_ERROR "${name} must be a host name (letters, digits, '-' and '.'), not '${value}'")
  endif()
endfunction()

function(halcyra_check_address name value)
  if(NOT "${value}" MATCHES "^https?://(.*)$")
    message(FATAL_ERROR "${name} must be http:// or https:// and a host name, not '${value}'")
  endif()
  halcyra_check_host(${name} "${CMAKE_MATCH_1}")
endfunction()

# Sets, in the caller's scope, the five values the address header is written
# from: the cache's, with the derived ones filled in, each checked. With
# ANNOUNCE_PLACEHOLDERS it says in one line when any of them is a placeholder:
# the tree that builds the program says it, so a build of both trees says it
# once, and on the error stream, which the build script keeps.
function(halcyra_resolve_product_addresses)
  cmake_parse_arguments(arg "ANNOUNCE_PLACEHOLDERS" "" "" ${ARGN})
  set(website_address "${HALCYRA_WEBSITE_ADDRESS}")
  if(website_address STREQUAL "")
    set(website_address "http://${HALCYRA_WEBSITE_HOST}")
  endif()
  set(download_address "${HALCYRA_DOWNLOAD_ADDRESS}")
  if(download_address STREQUAL "")
    set(download_address "http://${HALCYRA_WEBSITE_HOST}")
  endif()
  set(support_host "${HALCYRA_SUPPORT_HOST}")
  if(support_host STREQUAL "")
    set(support_host "${HALCYRA_WEBSITE_HOST}")
  endif()

  halcyra_check_host(HALCYRA_WEBSITE_HOST "${HALCYRA_WEBSITE_HOST}")
  halcyra_check_address(HALCYRA_WEBSITE_ADDRESS "${website_address}")
  halcyra_check_address(HALCYRA_DOWNLOAD_ADDRESS "${download_address}")
  halcyra_check_host(HALCYRA_SUPPORT_HOST "${support_host}")
  halcyra_check_host(HALCYRA_MAKER_ADDRESS "${HALCYRA_MAKER_ADDRESS}")

  set(placeholders "")
  foreach(value "${website_address}" "${download_address}" "${support_host}" "${HALCYRA_MAKER_ADDRESS}")
    if("${value}" MATCHES "\\.example(:[0-9]+)?$")
      list(APPEND placeholders "${value}")
    endif()
  endforeach()
  if(placeholders AND arg_ANNOUNCE_PLACEHOLDERS)
    list(REMOVE_DUPLICATES placeholders)
    list(JOIN placeholders ", " shown)
    message(NOTICE "-- The program carries placeholder web addresses (${shown}): set HALCYRA_WEBSITE_HOST "
                   "and HALCYRA_MAKER_ADDRESS for a release")
  endif()

  set(halcyra_website_host "${HALCYRA_WEBSITE_HOST}" PARENT_SCOPE)
  set(halcyra_website_address "${website_address}" PARENT_SCOPE)
  set(halcyra_download_address "${download_address}" PARENT_SCOPE)
  set(halcyra_support_host "${support_host}" PARENT_SCOPE)
  set(halcyra_maker_address "${HALCYRA_MAKER_ADDRESS}" PARENT_SCOPE)
endfunction()
