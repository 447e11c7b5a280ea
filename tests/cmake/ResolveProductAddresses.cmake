# Prints the product addresses as the build would write them, for the values
# given with -D: one "name=value" line each.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProductAddresses.cmake)
halcyra_resolve_product_addresses()
foreach(name website_host website_address download_address support_host maker_address)
  message(STATUS "${name}=${halcyra_${name}}")
endforeach()
