# Formatting and clang-tidy as tests of their own (label lint): every C++ file of ours follows
# .clang-format, and the sources pass .clang-tidy's checks.
find_program(CLANG_FORMAT clang-format REQUIRED)

file(GLOB_RECURSE VENDILO_CXX_FILES LIST_DIRECTORIES false CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/core/*.[ch]* ${PROJECT_SOURCE_DIR}/i18n/*.[ch]*
     ${PROJECT_SOURCE_DIR}/ui/*.[ch]* ${PROJECT_SOURCE_DIR}/tests/*.[ch]*
     ${PROJECT_SOURCE_DIR}/bench/*.[ch]* ${PROJECT_SOURCE_DIR}/fuzz/*.[ch]*
     ${PROJECT_SOURCE_DIR}/tools/*.[ch]*)
list(FILTER VENDILO_CXX_FILES INCLUDE REGEX "\\.(cpp|h)$")

add_test(NAME lint_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${VENDILO_CXX_FILES})
set_tests_properties(lint_format PROPERTIES LABELS lint)

# clang-tidy over each of our sources as a test of its own, so that ctest spreads them over the
# cores beside the other tests; headers are checked through the sources that include them. Each
# takes seconds, so they start before the short tests (COST), which then fill the cores' tails.
# Our own sources only: moc's output is not ours to tidy.
find_program(CLANG_TIDY clang-tidy REQUIRED)
file(GLOB_RECURSE VENDILO_TIDY_SOURCES LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}
     CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/i18n/*.cpp
     ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.cpp
     ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/*.cpp)
foreach(source ${VENDILO_TIDY_SOURCES})
  add_test(NAME lint_tidy:${source}
           COMMAND ${CLANG_TIDY} -quiet -p ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/${source})
  set_tests_properties(lint_tidy:${source} PROPERTIES LABELS lint TIMEOUT 600 COST 10)
endforeach()
