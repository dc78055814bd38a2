# The layers of src/: one static library per folder, tarvo_<folder>, linked only to the folders below it.
#
# The compiler keeps them apart. A library's headers are found as "<folder>/file.h" through an include
# root of its own in the build tree, which holds nothing but a link named <folder> to src/<folder>; src/
# itself is on no include path. So a file sees the headers of its own folder and of the libraries it
# links, and an include of any other folder is not found, however it is spelled. Only a path written
# from the including file ("../ui/main_form.h") or from the root of the disk would get round that: the
# configure step refuses both.

# tarvo_refuse_relative_includes(folder): fails the configuration when a file below folder includes a
# path with ".." in it or an absolute one.
function(tarvo_refuse_relative_includes folder)
  file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](/|[^\">]*\\.\\.)")
    if(includes)
      list(GET includes 0 line)
      message(FATAL_ERROR "${source}: ${line}\nWrite the include as \"folder/file.h\": a path from the "
                          "including file would reach past the layers")
    endif()
  endforeach()
endfunction()

# tarvo_layer(folder DEPENDS lower...): records the folders below src/<folder>, so that the folder's
# library links exactly those, and refuses relative includes in it.
function(tarvo_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  tarvo_refuse_relative_includes(${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  set(TARVO_LOWER_${folder} ${ARG_DEPENDS} PARENT_SCOPE)
endfunction()

# The library of a folder: its sources, its own include root, and the libraries of the folders below it.
function(tarvo_library folder)
  add_library(tarvo_${folder} STATIC ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(tarvo_${folder} PUBLIC ${root})
  foreach(lower ${TARVO_LOWER_${folder}})
    target_link_libraries(tarvo_${folder} PUBLIC tarvo_${lower})
  endforeach()
endfunction()

# tarvo_probe_layer(folder name expect code): compiles code as a file of src/<folder> would be compiled,
# with the include roots of that folder and the ones below it, and fails the configuration unless it
# compiles (expect COMPILES) or stops for the missing header named in expect.
function(tarvo_probe_layer folder name expect code)
  set(include_dirs)
  foreach(layer ${folder} ${TARVO_LOWER_${folder}})
    get_target_property(root tarvo_${layer} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND include_dirs ${root})
  endforeach()
  set(probe_dir ${PROJECT_BINARY_DIR}/layer_probes/${folder}_${name})
  file(WRITE ${probe_dir}/probe.cpp "${code}\n")
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  try_compile(TARVO_LAYER_PROBE_COMPILED ${probe_dir} ${probe_dir}/probe.cpp
              CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${include_dirs}"
              CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
              OUTPUT_VARIABLE output)
  string(REPLACE "." "\\." missing "${expect}")
  if(expect STREQUAL "COMPILES")
    if(NOT TARVO_LAYER_PROBE_COMPILED)
      message(FATAL_ERROR "A file of ${folder}/ could not include the headers it may:\n${code}\n${output}")
    endif()
  elseif(TARVO_LAYER_PROBE_COMPILED)
    message(FATAL_ERROR "A file of ${folder}/ reached ${expect}, which lies above it or beside it:\n${code}")
  elseif(NOT output MATCHES "${missing}'?: No such file|'${missing}' file not found")
    message(FATAL_ERROR "A file of ${folder}/ failed to compile, but not for want of ${expect}:\n${code}\n"
                        "${output}")
  endif()
endfunction()

# Shows that the layers hold, whatever the spelling: a file of coding/ includes its own headers and
# those of texts/ but finds no header of ui/ above it, and a file of cli/ none of ui/ beside it.
function(tarvo_prove_layers)
  tarvo_probe_layer(coding own COMPILES
                    "#include \"coding/text_rules.h\"\n#include <coding/errors.h>\n# include \"texts/texts.h\"")
  tarvo_probe_layer(coding quoted ui/main_form.h "#include \"ui/main_form.h\"")
  tarvo_probe_layer(coding angled ui/main_form.h "#include <ui/main_form.h>")
  tarvo_probe_layer(coding spaced ui/main_form.h "# include \"ui/main_form.h\"")
  tarvo_probe_layer(cli beside ui/main_form.h "#include \"ui/main_form.h\"")
endfunction()
