# What `cmake --install` puts under the prefix: the programs in bin/ (with the
# game's video decoder module), and in
# share/wimbel2/ the read-only data they fall back on when installed (the
# catalogues and settings, the fonts, and the demo media set), as the build
# folder holds them for a program run from it.

# The programs are made in folders added after this one is read; their
# rules are made once the whole project has been read.
function(wimbel_install_programs)
  foreach(program Wimbel2 Installer)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION bin)
    endif()
  endforeach()
  # The game's video decoder module lies beside it, where it looks for it.
  if(TARGET wimbel2-video)
    install(TARGETS wimbel2-video LIBRARY DESTINATION bin)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL wimbel_install_programs)

# The fonts and media come from the clone's shared set, which the build
# folder only links to.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${WIMBEL2_DEMO_SET_DIR}/fonts DESTINATION share/wimbel2)
install(DIRECTORY ${WIMBEL2_DEMO_SET_DIR}/demo-media DESTINATION share/wimbel2
  PATTERN ".generated" EXCLUDE)
