# plexa_add_test(<name> SOURCES <files...> LIBS <targets...> [QT] [CLIPBOARD])
# One test executable per library, registered with CTest under its own name.
# QT gives the test a QApplication (widgets, fonts, OpenGL under Xvfb); without it the
# test gets a QCoreApplication so Qt Core services (timers, signals) still work.
# CLIPBOARD marks a test that writes and reads the clipboard: the display's clipboard has one
# owner at a time, so such tests run one after another even under ctest -j.
# Seconds a test executable may run; the sanitizer build, many times slower, gives more.
set(PLEXA_TEST_TIMEOUT 600 CACHE STRING "Seconds a test executable may run")

function(plexa_add_test name)
  cmake_parse_arguments(T "QT;CLIPBOARD" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} plexa_testmain_gui GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} plexa_testmain GTest::gtest GTest::gmock)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${PLEXA_TEST_TIMEOUT}
    ENVIRONMENT "QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu;LC_ALL=C.UTF-8")
  if(T_CLIPBOARD)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display-clipboard)
  endif()
endfunction()
