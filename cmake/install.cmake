# Installs Vendilo as a desktop application: the program, its desktop entry, its icon in every
# size the icon theme asks for, and its AppStream metadata. Then sets up the Debian package.
include(GNUInstallDirs)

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

install(TARGETS vendilo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VENDILO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
        DESTINATION ${VENDILO_ICON_DIR}/scalable/apps RENAME ${VENDILO_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VENDILO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
