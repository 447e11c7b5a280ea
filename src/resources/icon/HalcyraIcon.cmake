# Draws the application icon at build time.
include(${CMAKE_CURRENT_LIST_DIR}/../HostGenerator.cmake)

set(HALCYRA_ICON_DIR "${CMAKE_BINARY_DIR}/resources/icon")
set(HALCYRA_ICON "${HALCYRA_ICON_DIR}/halcyra.ico")

halcyra_host_generator(icon_generator "${CMAKE_CURRENT_LIST_DIR}" icon-generator generate-icon icon_generator)

add_custom_command(
  OUTPUT "${HALCYRA_ICON}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${HALCYRA_ICON_DIR}"
  COMMAND "${icon_generator}" "${HALCYRA_ICON}"
  DEPENDS icon_generator "${icon_generator}"
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(halcyra_icon DEPENDS "${HALCYRA_ICON}")

# Lets a target's resource script name the icon: windres looks for the files
# a script names on its include path.
# Callable from any directory: the icon's place is read from the target.
set_target_properties(halcyra_icon PROPERTIES ICON_DIR "${HALCYRA_ICON_DIR}" ICON_FILE "${HALCYRA_ICON}")
function(halcyra_use_icon target resourceScript)
  get_target_property(iconDir halcyra_icon ICON_DIR)
  get_target_property(iconFile halcyra_icon ICON_FILE)
  add_dependencies(${target} halcyra_icon)
  target_include_directories(${target} PRIVATE "${iconDir}")
  set_property(SOURCE "${resourceScript}" APPEND PROPERTY OBJECT_DEPENDS "${iconFile}")
endfunction()
