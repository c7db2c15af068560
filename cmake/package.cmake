# `cpack -G DEB` in the release build makes the Debian package of what `cmake --install` puts in /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimlo)
set(CPACK_PACKAGE_VENDOR "Bramlo Kids Games")
set(CPACK_PACKAGE_CONTACT "Bramlo Kids Games <pimlo@bramlo.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sixteen little games for children of three to six")
set(CPACK_PACKAGE_DESCRIPTION "Pimlo the fox cub, a hedgehog and their friends host sixteen little games
in a meadow: sticker puzzles, hidden fruits, memory pairs, tea recipes, a berry
labyrinth and more, each ending with stars and a bonus game. Everything is done
by touch or with the mouse, nothing needs reading, and its words are in English
or Russian. It shows no ads and sends nothing anywhere.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Debian's section for games wants the program in /usr/games; this one lives in /usr/bin like other software.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the program links decides the libraries; the typeface is read through a link into its own package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packages are opened with the zip library, text is drawn with the font library and pictures other than the atlases are
# read with the picture library, which the program loads only then, so no link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, libzip4, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)
