# vendilo_add_test(NAME TARGET SOURCES... [LINK libs...] [ARGS args...] [LABELS labels...] [QT] [GTEST])
# Builds one test program with the project's warnings and registers it with ctest: a GTEST program
# case by case, any other as one test. QT programs get moc and run offscreen.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vendilo_add_test name)
  cmake_parse_arguments(T "QT;GTEST" "TARGET" "SOURCES;LINK;ARGS;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT T_TARGET)
    set(T_TARGET ${name})
  endif()
  add_executable(${T_TARGET} ${T_SOURCES})
  target_link_libraries(${T_TARGET} PRIVATE ${T_LINK})
  target_compile_options(${T_TARGET} PRIVATE ${VENDILO_WARNINGS})
  # The test programs' own code unoptimized, -O0 -g1: it builds in a third of the time of -O2 -g
  # (under the sanitizers too), the suite runs as fast, and the program under test keeps its
  # build type.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${T_TARGET} PRIVATE -O0 -g1)
  endif()
  set(env ${T_ENVIRONMENT})
  if(T_QT)
    set_target_properties(${T_TARGET} PROPERTIES AUTOMOC ON)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  # Only the properties that have a value: an empty one would shift the pairs after it.
  set(properties)
  if(env)
    string(REPLACE ";" "\\;" env "${env}")  # one value, though it holds several variables
    list(APPEND properties ENVIRONMENT "${env}")
  endif()
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(T_GTEST)
    target_link_libraries(${T_TARGET} PRIVATE GTest::gtest GTest::gtest_main)
  endif()
  if(T_GTEST AND NOT VENDILO_SANITIZE)
    gtest_discover_tests(${T_TARGET} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    # Under the sanitizers a program takes longer to start than most of its cases take to run,
    # so a GoogleTest program runs all its cases in one process there, started first.
    if(T_GTEST)
      list(APPEND properties COST 10)
    endif()
    add_test(NAME ${name} COMMAND ${T_TARGET} ${T_ARGS})
    if(properties)
      set_tests_properties(${name} PROPERTIES ${properties})
    endif()
  endif()
endfunction()
