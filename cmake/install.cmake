# What `cmake --install` puts where. The programs find everything from their own folder, so the tree can be moved:
#   bin/                        Orv3, Orv3Edit
#   lib/orvelanda3/             the platform layer and the libraries that the game loads by name
#   share/orvelanda3/           the data folder
#   share/applications, share/mime/packages, share/icons    the desktop's entries, the scenario file type, icons
# Fixed folder names, because the programs look for these very ones.

set(ORV_LIBRARY_FOLDER lib/orvelanda3)

set_target_properties(Orv3 PROPERTIES INSTALL_RPATH "$ORIGIN/../${ORV_LIBRARY_FOLDER}")
# zdraw uses the platform layer that lies beside it.
set_target_properties(zdraw PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Orv3 RUNTIME DESTINATION bin)
install(TARGETS platform zdraw sound movies LIBRARY DESTINATION ${ORV_LIBRARY_FOLDER})
install(DIRECTORY "${ORV_DATA_DIR}/" DESTINATION share/orvelanda3 PATTERN .built EXCLUDE)

set(desktop "${PROJECT_SOURCE_DIR}/tools/desktop")
install(FILES "${desktop}/orvelanda3.desktop" DESTINATION share/applications)
if(TARGET Orv3Edit)
    install(TARGETS Orv3Edit RUNTIME DESTINATION bin)
    install(FILES "${desktop}/orvelanda3-editor.desktop" DESTINATION share/applications)
    install(FILES "${desktop}/orvelanda3-scenario.xml" DESTINATION share/mime/packages)
endif()
if(TARGET icons)
    install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/" DESTINATION share/icons)
endif()
