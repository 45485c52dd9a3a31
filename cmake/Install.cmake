# Installing Slatewise as a desktop program: `cmake --install BUILD` (prefix /usr/local unless
# CMAKE_INSTALL_PREFIX says otherwise) puts the program in bin, its help page in
# share/slatewise, a menu entry, the icon at the icon theme's usual sizes and a file type for
# documents, so that file managers open .swd files with the program.
include(GNUInstallDirs)

# The icon theme's pictures are drawn from the program's own main icon when the program is built.
add_executable(slatewise_icons ${CMAKE_SOURCE_DIR}/desktop/IconWriter.cpp)
target_link_libraries(slatewise_icons PRIVATE slatewise_core)
set(SLATEWISE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${SLATEWISE_ICON_DIR}/hicolor/scalable/apps/slatewise.svg
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:slatewise_icons> ${SLATEWISE_ICON_DIR}
  DEPENDS slatewise_icons
  COMMENT "Drawing the program's icon for the icon theme")
add_custom_target(slatewise_desktop_icons ALL DEPENDS ${SLATEWISE_ICON_DIR}/hicolor/scalable/apps/slatewise.svg)

install(TARGETS slatewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The files the program reads beside itself when run from the build (MainFrame::HelpPagePath).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/slatewise)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/slatewise.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/slatewise-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME slatewise.xml)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.slatewise.Slatewise.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${SLATEWISE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Installed straight onto this machine (no DESTDIR), the desktop's caches learn of the new file
# type, icon and menu entry at once; packagers run these themselves.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    foreach(step
        \"update-mime-database;\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\"
        \"update-desktop-database;\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        \"gtk-update-icon-cache;-q;-t;-f;\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
      list(GET step 0 tool)
      find_program(found_tool \${tool})
      if(found_tool)
        execute_process(COMMAND \${step})
      endif()
      unset(found_tool CACHE)
    endforeach()
  endif()
")
