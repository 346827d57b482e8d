# example_run on the example project under LC_ALL=C and under
# LC_ALL=de_DE.UTF-8, whose decimal separator is a comma: the program takes
# its C library locale from the environment (as Tolvan3Model does), so every
# number it writes for the model and reads from the reports goes through that
# locale. What it prints (the statistics grid, the grade, the folder of the
# kept reports) must be the same bytes under both.
#   cmake -DEXAMPLE_RUN=<program> -DPROJECT=<project.tvmd> -P example_run_locale_test.cmake
cmake_minimum_required(VERSION 3.25)
set(comma de_DE.UTF-8)
execute_process(COMMAND locale -a OUTPUT_VARIABLE installed RESULT_VARIABLE status)
string(TOLOWER "${installed}" installed)
if(NOT status EQUAL 0 OR NOT installed MATCHES "(^|\n)de_de\\.utf-?8(\n|$)")
  message("SKIP: the locale ${comma} is not installed (tools/deps.sh installs it)")
  return()
endif()

foreach(name C ${comma})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${name} LANG=${name} ${EXAMPLE_RUN} ${PROJECT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "example_run under LC_ALL=${name} ended with ${status}:\n${err}\n${out}")
  endif()
  set("out_${name}" "${out}")
endforeach()

if(NOT out_C MATCHES "Statistics \\(数据统计\\):\n.*Pmax\\(%\\).*[0-9]\\.[0-9][0-9]")
  message(FATAL_ERROR "no statistics under LC_ALL=C:\n${out_C}")
endif()
if(NOT "${out_${comma}}" STREQUAL "${out_C}")
  message(FATAL_ERROR "the output under LC_ALL=${comma} differs from LC_ALL=C.\n"
    "--- LC_ALL=C:\n${out_C}\n--- LC_ALL=${comma}:\n${out_${comma}}")
endif()
