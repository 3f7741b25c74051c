# The programs look for their assets in ../share/kwizendor/assets, so the installed tree may be moved as a whole.

set(assets ${PROJECT_BINARY_DIR}/assets)
install(TARGETS kwizendor kwizendor-server DESTINATION bin)
install(DIRECTORY ${assets} DESTINATION share/kwizendor PATTERN ".*" EXCLUDE)
install(FILES ${assets}/img/icono.png DESTINATION share/icons/hicolor/256x256/apps RENAME kwizendor.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/kwizendor.desktop DESTINATION share/applications)
