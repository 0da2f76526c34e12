# cmake -DDIR=<program dir> -DBUILDERS="<b1;b2;…>" -DPROGRAM=<executable> [-DFRESH=1] -P run_builders.cmake
# Lays out a program directory: runs each builder with DIR as its argument and copies
# the program in. FRESH=1 empties DIR first (the test fixture); set-up never does, so a
# pupil's progress database survives.
if(FRESH)
  file(REMOVE_RECURSE "${DIR}")
endif()
file(MAKE_DIRECTORY "${DIR}")
foreach(b ${BUILDERS})
  execute_process(COMMAND "${b}" "${DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "builder ${b} failed (${rc})")
  endif()
endforeach()
file(COPY "${PROGRAM}" DESTINATION "${DIR}")
