# A generator of build-time art runs on the build machine, so the Windows tree
# builds it as a host project of its own.
include(ExternalProject)

# Builds the project in sourceDir into ${CMAKE_BINARY_DIR}/binaryDirName as
# target, and answers the path of its program in outVar.
function(halcyra_host_generator target sourceDir binaryDirName program outVar)
  set(binaryDir "${CMAKE_BINARY_DIR}/${binaryDirName}")
  set(generator "${binaryDir}/${program}${CMAKE_HOST_EXECUTABLE_SUFFIX}")
  ExternalProject_Add(${target}
    SOURCE_DIR "${sourceDir}"
    BINARY_DIR "${binaryDir}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    # The generator's own build decides whether anything changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${generator}")
  set(${outVar} "${generator}" PARENT_SCOPE)
endfunction()
