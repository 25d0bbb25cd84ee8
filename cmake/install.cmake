# Installs Vendilo as a desktop application: the program, its desktop entry, its icon in every
# size the icon theme asks for, its AppStream metadata, its manual page, copyright and changelog.
# Then sets up the Debian package.
include(GNUInstallDirs)

# Directories the install makes are 0755 whatever the umask, as a package needs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VENDILO_APP_ID org.vendilo.Vendilo)
set(VENDILO_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The PNG icons are drawn from our SVG at build time, so no binary picture is kept in the tree.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(render_icon ${PROJECT_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
target_compile_options(render_icon PRIVATE ${VENDILO_WARNINGS})

set(VENDILO_ICON_PNGS)
foreach(size 16 32 48 64 128 256)
  # The smallest size has a picture of its own, drawn on the 16-pixel grid.
  if(size EQUAL 16)
    set(svg ${PROJECT_SOURCE_DIR}/resources/icon16.svg)
  else()
    set(svg ${PROJECT_SOURCE_DIR}/resources/icon.svg)
  endif()
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${VENDILO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND render_icon ${svg} ${png} ${size}
    DEPENDS render_icon ${svg}
    VERBATIM)
  list(APPEND VENDILO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${VENDILO_ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(vendilo_icons ALL DEPENDS ${VENDILO_ICON_PNGS})

# The manual page and the changelog are installed compressed, as Debian keeps them; -n leaves the
# file name and time out, so the same source always gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(VENDILO_DOCS_GZ)
foreach(doc vendilo.1 changelog)
  set(gz ${PROJECT_BINARY_DIR}/dist/${doc}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/dist
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/dist/${doc} > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/${doc}
    VERBATIM)
  list(APPEND VENDILO_DOCS_GZ ${gz})
endforeach()
add_custom_target(vendilo_docs ALL DEPENDS ${VENDILO_DOCS_GZ})

install(TARGETS vendilo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${VENDILO_MODULES} LIBRARY DESTINATION ${VENDILO_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripping install (the package's) also drops the compiler's .comment section, as Debian's
# own tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vendilo\"
      COMMAND_ERROR_IS_FATAL ANY)
    foreach(module ${VENDILO_MODULES})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VENDILO_MODULE_DIR}/lib\${module}.so\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VENDILO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
        DESTINATION ${VENDILO_ICON_DIR}/scalable/apps RENAME ${VENDILO_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VENDILO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/dist/vendilo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The lower-case package name, not GNUInstallDirs' DOCDIR, which is named after the project.
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${PROJECT_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vendilo)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
