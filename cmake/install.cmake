# What `cmake --install` copies, and the Debian package that `cpack` makes of it.

install(TARGETS frostrow)
# The recipes of the sounds stay behind; the game plays what was rendered from them.
install(DIRECTORY assets DESTINATION ${FROSTROW_DATA_DIR} REGEX /assets/sounds$ EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds ${PROJECT_BINARY_DIR}/fonts DESTINATION ${FROSTROW_DATA_DIR})
install(FILES packaging/frostrow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/comfortaa-licence.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop does not know the palette, so its icon is the game's with the colours written in.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg)
set(palette ${PROJECT_SOURCE_DIR}/assets/art/palette.toml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_source} ${palette})
file(READ ${icon_source} icon)
file(STRINGS ${palette} colors REGEX "^[a-z0-9_]+ = \"#")
foreach(color ${colors})
  if(color MATCHES "^([a-z0-9_]+) = \"(#[0-9a-fA-F]+)\"")
    string(REPLACE "var(--${CMAKE_MATCH_1})" ${CMAKE_MATCH_2} icon "${icon}")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/frostrow.svg "${icon}")
install(FILES ${PROJECT_BINARY_DIR}/frostrow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Frostrow developers")
set(CPACK_PACKAGE_DESCRIPTION "Collect the fruit of 80 mazes, alone or with a friend on the same network.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
