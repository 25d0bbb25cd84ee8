# The Debian package, built by `cpack` from the install rules. Its dependencies come from
# dpkg-shlibdeps, so they follow the libraries the program really links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vendilo developers")
set(CPACK_PACKAGE_CONTACT "Vendilo developers <developers@vendilo.example>")
# What a user reads in package lists, in Debian's words: "mixed" numbers, in lower case.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for common fractions and mixed numbers")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vendilo does arithmetic on common fractions and compound (mixed) numbers."
  "Enter two signed operands, each with an optional whole part, a numerator and a"
  "denominator, choose addition, subtraction, multiplication or division and"
  "calculate. Operands and result can be reduced and converted between fraction"
  "and compound form. The window speaks English, Russian, Lithuanian and German,"
  "switched at run time.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The status bar asks for Arial; Liberation Sans is its metric twin on Debian. Qt's own texts
# (context menus, dialog buttons, key names) follow the chosen language with Qt's translations.
# qt6-wayland lets the window draw natively on a Wayland desktop rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# Debian links its programs with read-only relocations, bound when the program starts.
target_link_options(vendilo PRIVATE -Wl,-z,relro -Wl,-z,now)

include(CPack)
