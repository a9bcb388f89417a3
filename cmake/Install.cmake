# cmake --install BUILD --prefix P lays the game out as a desktop expects:
#   P/bin/plumora                                the game
#   P/share/plumora/                             its assets (found as ../share/plumora
#                                                from the binary, so P can be anywhere)
#   P/share/applications/plumora.desktop         the menu entry
#   P/share/icons/hicolor/SIZExSIZE/apps/plumora.png, .../scalable/apps/plumora.svg
# The binary-to-assets path is fixed (bin next to share), whatever GNUInstallDirs
# would choose, because the game finds its assets through it.
if(TARGET plumora)
  install(TARGETS plumora RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/plumora
  # The level tool's records sit beside the document; the game reads only the document.
  PATTERN "levels" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/plumora.desktop DESTINATION share/applications)
if(TARGET plumora_icons)
  foreach(size ${PLUMORA_ICON_SIZES})
    install(FILES ${PROJECT_BINARY_DIR}/icons/${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME plumora.png)
  endforeach()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/plumora.svg
  DESTINATION share/icons/hicolor/scalable/apps)
