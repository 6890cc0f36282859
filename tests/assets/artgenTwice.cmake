# Runs artgen and the launcher picture's JPEG conversion twice into fresh
# folders and fails unless both runs wrote the same bytes in every file.
# Arguments: -DARTGEN=... -DCONVERT=... -DART=... -DGLYPHS=... -DWORK=...
include("${CMAKE_CURRENT_LIST_DIR}/sameBytes.cmake")
foreach(run a b)
  file(REMOVE_RECURSE "${WORK}/${run}")
  file(MAKE_DIRECTORY "${WORK}/${run}")
  execute_process(COMMAND "${ARTGEN}" "${ART}" "${GLYPHS}" "${WORK}/${run}/dist" "${WORK}/${run}/work"
                          "${WORK}/${run}/contactSheet.png"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "artgen failed: ${result}")
  endif()
  execute_process(COMMAND "${CONVERT}" "${WORK}/${run}/work/launcherPicture.bmp" -strip -quality 92
                          "${WORK}/${run}/dist/launcherPicture.jpg"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the JPEG conversion failed: ${result}")
  endif()
endforeach()
file(GLOB_RECURSE written RELATIVE "${WORK}/a" "${WORK}/a/*")
list(LENGTH written count)
if(count LESS 66)
  message(FATAL_ERROR "artgen wrote only ${count} files")
endif()
expect_same_bytes("${WORK}/a" "${WORK}/b" ${written})
