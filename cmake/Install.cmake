# The installed game finds its files in ../share/quiverlight, so the whole prefix can be moved.
install(TARGETS quiverlight DESTINATION bin)
install(DIRECTORY assets ${GENERATED} DESTINATION share/quiverlight)
install(FILES cmake/quiverlight.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quiverlight.svg)
install(FILES README.md DESTINATION share/doc/quiverlight)
