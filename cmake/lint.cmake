# Formatting and clang-tidy as tests of their own (label lint): every C++ file of ours follows
# .clang-format, and the sources pass .clang-tidy's checks.
find_program(CLANG_FORMAT clang-format REQUIRED)
find_program(RUN_CLANG_TIDY run-clang-tidy REQUIRED)

file(GLOB_RECURSE VENDILO_CXX_FILES LIST_DIRECTORIES false
     ${PROJECT_SOURCE_DIR}/core/*.[ch]* ${PROJECT_SOURCE_DIR}/i18n/*.[ch]*
     ${PROJECT_SOURCE_DIR}/ui/*.[ch]* ${PROJECT_SOURCE_DIR}/tests/*.[ch]*
     ${PROJECT_SOURCE_DIR}/bench/*.[ch]* ${PROJECT_SOURCE_DIR}/fuzz/*.[ch]*
     ${PROJECT_SOURCE_DIR}/tools/*.[ch]*)
list(FILTER VENDILO_CXX_FILES INCLUDE REGEX "\\.(cpp|h)$")

add_test(NAME lint_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${VENDILO_CXX_FILES})
set_tests_properties(lint_format PROPERTIES LABELS lint)

# Our own sources only: moc's output is not ours to tidy.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
add_test(NAME lint_tidy
         COMMAND ${RUN_CLANG_TIDY} -quiet -p ${PROJECT_BINARY_DIR} -j ${cores}
                 "^${PROJECT_SOURCE_DIR}/(core|i18n|ui|tests|bench|fuzz|tools)/")
set_tests_properties(lint_tidy PROPERTIES LABELS lint TIMEOUT 1800 RUN_SERIAL ON)
