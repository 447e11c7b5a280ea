# Draws the panels' bitmaps at build time.
include(${CMAKE_CURRENT_LIST_DIR}/../HostGenerator.cmake)

set(HALCYRA_ART_DIR "${CMAKE_BINARY_DIR}/resources/art")
set(art_files options-banner.bmp greeting-mark.bmp close-up.bmp close-down.bmp close-focus.bmp
              close-disabled.bmp)
list(TRANSFORM art_files PREPEND "${HALCYRA_ART_DIR}/" OUTPUT_VARIABLE art_outputs)

halcyra_host_generator(art_generator "${CMAKE_CURRENT_LIST_DIR}" art-generator generate-panel-art art_generator)

add_custom_command(
  OUTPUT ${art_outputs}
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${HALCYRA_ART_DIR}"
  COMMAND "${art_generator}" "${HALCYRA_ART_DIR}"
  DEPENDS art_generator "${art_generator}"
  COMMENT "Drawing the panels' pictures"
  VERBATIM)
add_custom_target(halcyra_panel_art DEPENDS ${art_outputs})
set_target_properties(halcyra_panel_art PROPERTIES ART_DIR "${HALCYRA_ART_DIR}" ART_FILES "${art_outputs}")

# Lets a target's resource script name the pictures: windres looks for the
# files a script names on its include path.
function(halcyra_use_panel_art target resourceScript)
  get_target_property(artDir halcyra_panel_art ART_DIR)
  get_target_property(artFiles halcyra_panel_art ART_FILES)
  add_dependencies(${target} halcyra_panel_art)
  target_include_directories(${target} PRIVATE "${artDir}")
  set_property(SOURCE "${resourceScript}" APPEND PROPERTY OBJECT_DEPENDS ${artFiles})
endfunction()
