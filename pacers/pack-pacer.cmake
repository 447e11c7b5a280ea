# Packs a pacer's frames, in the order of their numbered names, into a pacer
# file. Run by the build:
#   cmake -DAADTOOL=... -DFRAMES_DIR=... -DOUTPUT=... -P pack-pacer.cmake

file(GLOB frames "${FRAMES_DIR}/frame_*.png")
list(SORT frames)
if(NOT frames)
  message(FATAL_ERROR "No frames in ${FRAMES_DIR}")
endif()

execute_process(COMMAND "${AADTOOL}" pack "${OUTPUT}" ${frames} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # A half-written pacer must not pass for a built one on the next run.
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "aadtool pack failed (${status}) for ${OUTPUT}")
endif()
