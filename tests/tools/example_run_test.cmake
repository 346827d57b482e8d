# example_run on the example project: it must succeed, print the statistics
# grid with its two header rows and one row for each of the project's eight
# sources, and the overall grade the example gets (二级; the form's main-run
# test also works the grades out on its own from the kept reports).
#   cmake -DEXAMPLE_RUN=<program> -DPROJECT=<project.tvmd> -P example_run_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EXAMPLE_RUN} ${PROJECT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "example_run ended with ${status}:\n${err}\n${out}")
endif()

# The lines of the output as a list (a ';' in a cell would split a list item).
string(REPLACE ";" "," lines "${out}")
string(REPLACE "\n" ";" lines "${lines}")

list(FIND lines "Statistics (数据统计):" first)
list(FIND lines "Grade (评价等级):" grade)
if(first LESS 0 OR grade LESS first)
  message(FATAL_ERROR "no statistics or grade section:\n${out}")
endif()
# The grid's rows: from the heading to the blank line before the grade.
math(EXPR from "${first} + 1")
math(EXPR count "${grade} - ${from} - 1")
list(SUBLIST lines ${from} ${count} rows)
list(LENGTH rows rowCount)
if(NOT rowCount EQUAL 10)
  message(FATAL_ERROR "expected 2 header rows and 8 source rows, got ${rowCount}:\n${out}")
endif()
list(GET rows 1 units)
if(NOT units MATCHES "^\tPmax\\(%\\)\tD10\\(m\\)\t")
  message(FATAL_ERROR "the second header row is not Pmax and D10: '${units}'")
endif()
# Every source row: a name, then a Pmax, a D10 range or '-' for each pollutant, then a grade.
foreach(i RANGE 2 9)
  list(GET rows ${i} row)
  if(NOT row MATCHES "^[^\t]+(\t([0-9]+\\.[0-9][0-9]|-)\t([0-9.]+-[0-9.]+|-))+\t(一|二|三)$")
    message(FATAL_ERROR "source row ${i} is not a statistics row: '${row}'")
  endif()
endforeach()

list(FIND lines "建议本次大气环境影响评价等级为：二级" overall)
if(overall LESS grade)
  message(FATAL_ERROR "the overall grade line is missing:\n${out}")
endif()
