# Installs the game as a Linux desktop game and the server as a system service:
#   bin/                           mistvale, mistvale-server
#   share/mistvale/                the baked content and the server's content storage
#   share/applications/, share/metainfo/, share/icons/hicolor/
#   lib/systemd/system/            mistvale-server.service
# The game finds its content from its own place, bin/../share/mistvale/content.

include(GNUInstallDirs)

set(MISTVALE_APP_ID org.mistvale.Mistvale)
set(dist ${PROJECT_SOURCE_DIR}/dist)

# The date of the release: the commit's, which git archive writes into dist/release-date.
file(STRINGS ${dist}/release-date release_date LIMIT_COUNT 1)
if(NOT release_date MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cs
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE release_date
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT release_date MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
    string(TIMESTAMP release_date "%Y-%m-%d" UTC)
  endif()
endif()

set(APP_ID ${MISTVALE_APP_ID})
set(RELEASE_DATE ${release_date})
configure_file(${dist}/mistvale.desktop.in ${CMAKE_BINARY_DIR}/dist/${APP_ID}.desktop @ONLY)
configure_file(${dist}/metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${APP_ID}.metainfo.xml @ONLY)

# The icon in the usual sizes, drawn from the window's own icon.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source ${PROJECT_SOURCE_DIR}/content/art/app/icon.svg)
set(icons "")
foreach(size 16 24 32 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/dist/icons/${size}x${size}/apps/${APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/icons/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_source}
    DEPENDS ${icon_source} VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

install(TARGETS mistvale mistvale-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content ${CMAKE_BINARY_DIR}/content-storage
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mistvale)
install(FILES ${CMAKE_BINARY_DIR}/dist/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/dist/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)

# The unit names the installed paths, so it is written at install time, when the prefix that
# `cmake --install --prefix` gives is known.
install(CODE "
  set(BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
  configure_file(\"${dist}/mistvale-server.service.in\"
                 \"${CMAKE_BINARY_DIR}/dist/mistvale-server.service\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/dist/mistvale-server.service\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\")
")
