# tarvo_layer(folder DEPENDS lower...): fails the configuration when a file of src/<folder> includes a
# header of a folder that is neither its own nor one of the lower ones, and records the lower folders
# so that the folder's library links exactly those (tarvo_<folder>).
set(TARVO_LAYERS coding texts explain handover ui cli qt win)
function(tarvo_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(allowed ${folder} ${ARG_DEPENDS})
  file(GLOB sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(used IN_LIST TARVO_LAYERS AND NOT used IN_LIST allowed)
        message(FATAL_ERROR "${source} includes ${used}/, which lies above ${folder}/ or beside it")
      endif()
    endforeach()
  endforeach()
  set(TARVO_LOWER_${folder} ${ARG_DEPENDS} PARENT_SCOPE)
endfunction()

# The library of a folder: its sources, the include root, and the libraries of the folders below it.
function(tarvo_library folder)
  add_library(tarvo_${folder} STATIC ${ARGN})
  target_include_directories(tarvo_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(lower ${TARVO_LOWER_${folder}})
    target_link_libraries(tarvo_${folder} PUBLIC tarvo_${lower})
  endforeach()
endfunction()
