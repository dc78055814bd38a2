# tarvo_windows_resources(target description): gives a Windows program Tarvo's icon and a version
# resource (file version, product name), from cmake/program.rc.in.
function(tarvo_windows_resources target description)
  set(TARVO_RC_TARGET ${target})
  set(TARVO_RC_FILE_NAME ${target}.exe)
  set(TARVO_RC_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()
