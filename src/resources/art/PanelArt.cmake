# Draws the panels' bitmaps at build time. The generator runs on the build
# machine, so the Windows tree builds it as a host project of its own.
include(ExternalProject)

set(HALCYRA_ART_DIR "${CMAKE_BINARY_DIR}/resources/art")
set(art_generator_dir "${CMAKE_BINARY_DIR}/art-generator")
set(art_generator "${art_generator_dir}/generate-panel-art${CMAKE_HOST_EXECUTABLE_SUFFIX}")
set(art_files options-banner.bmp greeting-mark.bmp close-up.bmp close-down.bmp close-focus.bmp
              close-disabled.bmp)
list(TRANSFORM art_files PREPEND "${HALCYRA_ART_DIR}/" OUTPUT_VARIABLE art_outputs)

ExternalProject_Add(art_generator
  SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}"
  BINARY_DIR "${art_generator_dir}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  # The generator's own build decides whether anything changed.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${art_generator}")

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
