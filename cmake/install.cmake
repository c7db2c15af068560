# What `cmake --install` puts where: the game, its content, and what the desktop needs to offer it. Nothing of the
# tests, the runner or the tools.

install(TARGETS pimlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(PIMLO_SHARED_MODULES)
    # The modules go beside each other in a folder of their own, found from the program wherever it is put.
    get_property(modules GLOBAL PROPERTY pimlo_modules)
    install(TARGETS ${modules} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/pimlo)
    file(RELATIVE_PATH program_to_modules ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/pimlo)
    # They are found by paths from each file's own folder that hold in the build too (where that folder of the
    # modules is a link), so installing rewrites nothing.
    cmake_path(ABSOLUTE_PATH program_to_modules BASE_DIRECTORY ${PROJECT_BINARY_DIR}/bin NORMALIZE
        OUTPUT_VARIABLE modules_in_build)
    cmake_path(GET modules_in_build PARENT_PATH above)
    file(MAKE_DIRECTORY ${above})
    file(CREATE_LINK ${PROJECT_BINARY_DIR}/src ${modules_in_build} SYMBOLIC)
    set_target_properties(pimlo PROPERTIES INSTALL_RPATH "$ORIGIN/${program_to_modules}" BUILD_WITH_INSTALL_RPATH ON)
    set_target_properties(${modules} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
endif()

# The game looks for its content at this path from its own folder, so that the install works under any prefix.
set(installed_content ${CMAKE_INSTALL_DATADIR}/pimlo)
file(RELATIVE_PATH program_to_content ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/pimlo)
set_source_files_properties(src/engine/platform/files.cpp TARGET_DIRECTORY engine
    PROPERTIES COMPILE_DEFINITIONS PIMLO_INSTALLED_CONTENT="${program_to_content}")

# The baker's own record of what it has done stays behind, and so do the fonts, which the system has already.
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${installed_content}
    PATTERN .baked EXCLUDE PATTERN fonts EXCLUDE)
# Links into the system's typeface: relative within one top-level folder, as policy asks, else absolute. The prefix
# is read when installing, since `cmake --install --prefix` and cpack choose their own.
foreach(font Andika-Regular.ttf Andika-Bold.ttf)
    install(CODE "
        set(folder \"\${CMAKE_INSTALL_PREFIX}/${installed_content}/fonts\")
        set(target \"${ANDIKA_DIR}/${font}\")
        string(REGEX MATCH \"^/[^/]*\" folder_top \"\${folder}\")
        string(REGEX MATCH \"^/[^/]*\" target_top \"\${target}\")
        if(folder_top STREQUAL target_top)
            file(RELATIVE_PATH target \"\${folder}\" \"\${target}\")
        endif()
        message(STATUS \"Linking: \$ENV{DESTDIR}\${folder}/${font} -> \${target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
        file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/${font}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${folder}/${font}\")
    ")
endforeach()

set(PIMLO_PICTURES_URL "https://bramlo.com/pimlo/pictures" CACHE STRING
    "Where the pictures in docs/pictures are published, for the store's screenshots")
configure_file(packaging/${PIMLO_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${PIMLO_ID}.metainfo.xml @ONLY)
install(FILES packaging/${PIMLO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${PIMLO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page, the licences, and Debian's changelog; compressed as policy asks, with no date in the archive.
foreach(file pimlo.6 changelog)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${file} > ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        DEPENDS packaging/${file})
    list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${compressed})
# Whatever builds the game, as play.sh does, builds all that installs with it.
add_dependencies(pimlo icon documents)
install(FILES ${PROJECT_BINARY_DIR}/packaging/pimlo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pimlo)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pimlo
    RENAME changelog.Debian.gz)
