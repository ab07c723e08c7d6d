# Installing the game into a prefix, and its Debian package (cpack -G DEB).

# Installed, the program's folder stays one folder: the executable and the
# files that it finds beside it, in <prefix>/lib/quillmoret. The launcher in
# <prefix>/bin is a relative link, so the program still finds its own folder
# (the link is resolved) and the prefix can be moved or packaged.
set(QUILLMORET_PROGRAM_DIR lib/quillmoret)
# Debian's own Qt needs no search path of ours in the installed program.
set_target_properties(quillmoret PROPERTIES INSTALL_RPATH "")
install(TARGETS quillmoret RUNTIME DESTINATION ${QUILLMORET_PROGRAM_DIR})
foreach(name IN LISTS QUILLMORET_DATA_FILES)
    get_filename_component(folder ${name} DIRECTORY)
    install(FILES data/${name} DESTINATION ${QUILLMORET_PROGRAM_DIR}/${folder})
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${QUILLMORET_PROGRAM_DIR}/quillmoret ${CMAKE_BINARY_DIR}/launcher/quillmoret
     SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/quillmoret DESTINATION bin)

# The applications menu entry, the software centre's entry and the icon theme.
install(FILES data/desktop/${QUILLMORET_APP_ID}.desktop DESTINATION share/applications)
install(FILES data/desktop/${QUILLMORET_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN LISTS QUILLMORET_THEME_ICON_SIZES)
    install(FILES resources/icons/quillmoret-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${QUILLMORET_APP_ID}.png)
endforeach()

# What a Debian system expects of every package: the copyright, a changelog
# and a manual page, the last two compressed without a timestamp so that the
# package builds the same twice.
set(QUILLMORET_PACKAGE_DOCS)
foreach(name IN ITEMS changelog quillmoret.6)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.gz
        COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/${name}
                > ${CMAKE_BINARY_DIR}/${name}.gz
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/${name})
    list(APPEND QUILLMORET_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${QUILLMORET_PACKAGE_DOCS})
# A build of the game alone (play.sh's) makes them too, so that an install
# after any build finds everything it takes.
add_dependencies(quillmoret package_docs)
install(FILES data/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/quillmoret)
install(FILES ${CMAKE_BINARY_DIR}/quillmoret.6.gz DESTINATION share/man/man6)

# cpack -G DEB: the dependencies on libraries are worked out from what the
# program links; the toolkit's display plugins and the fonts the windows are
# laid out for are loaded at run time, so they are named here.
set(QUILLMORET_MAINTAINER "Quillmoret developers <dev@quillmoret.invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoret)
set(CPACK_PACKAGE_VENDOR Tarnovel)
set(CPACK_PACKAGE_CONTACT ${QUILLMORET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life simulation game with a Russian interface")
set(CPACK_PACKAGE_DESCRIPTION [=[
Start poor, with $15, no job and an empty home computer. Work, buy food,
treatment and fun, study, build a computer one device at a time, install
software, go online over two dial-up lines and live through what every day,
month and year bring. The game is in Russian.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section wants the launcher in /usr/games, and it stays in
# <prefix>/bin like every other install of the game.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quillmoret/quillmoret)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-wayland: on a Wayland session without XWayland, the native platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-wine, fonts-liberation2")
# The file dialog's own texts in Russian; the game runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
