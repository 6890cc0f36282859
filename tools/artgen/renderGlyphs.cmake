# cmake -DCONVERT=... -DFONT=wqy-zenhei.ttc -DCHARS=glyphChars.txt -DOUT=sheet.pbm -P renderGlyphs.cmake
# Renders each character of CHARS (one per line) into its own 16 x 16 cell of
# a one-row, one-bit sheet. Anti-aliased rendering cut at 55 % keeps the thin
# strokes that plain one-bit rendering drops at this size. Latin letters sit
# a row higher and two columns in, so that descenders and the hook of a "j"
# stay inside their cell.
file(STRINGS "${CHARS}" lines ENCODING UTF-8)
set(args)
set(x 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(line MATCHES "^[ -~]$")
    math(EXPR latinX "${x} + 2")
    list(APPEND args -annotate "+${latinX}+13" "${line}")
  else()
    list(APPEND args -annotate "+${x}+14" "${line}")
  endif()
  math(EXPR x "${x} + 16")
endforeach()
execute_process(
  COMMAND "${CONVERT}" -size ${x}x16 xc:white -font "${FONT}" -pointsize 16 -fill black
          ${args} -threshold 55% "${OUT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "rendering the glyphs failed (${result})")
endif()
