# expect_same_bytes(DIR_A DIR_B NAMES...): fails unless every named file has
# the same bytes in both folders.
function(expect_same_bytes first second)
  foreach(name ${ARGN})
    file(SHA256 "${first}/${name}" a)
    file(SHA256 "${second}/${name}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${name} differs between two runs")
    endif()
  endforeach()
endfunction()
