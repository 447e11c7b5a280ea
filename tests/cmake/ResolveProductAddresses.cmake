# Prints the product addresses as the build would write them, for the values
# given with -D: one "name=value" line each. -Dannounce=ON resolves them as
# the tree that builds the program does.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProductAddresses.cmake)
if(announce)
  halcyra_resolve_product_addresses(ANNOUNCE_PLACEHOLDERS)
else()
  halcyra_resolve_product_addresses()
endif()
foreach(name website_host website_address download_address support_host maker_address)
  message(STATUS "${name}=${halcyra_${name}}")
endforeach()
