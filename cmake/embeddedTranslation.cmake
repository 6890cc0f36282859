# brinko_embed_translation(TARGET NAME TS_FILE): a Qt library's English.
# The Chinese texts in its code are the source strings, TS_FILE their
# English. The build only compiles it (lrelease) into the library itself, as
# the resource ":/i18n/<TS_FILE's name>.qm", which the code initialises with
# Q_INIT_RESOURCE(<NAME>Translations): programs and tests find it wherever
# they run, and no folder linking the library needs to know Qt's resource
# targets. The .ts changes by hand or by lupdate, never by a build.
function(brinko_embed_translation target name ts_file)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  get_filename_component(qm_name "${ts_file}" NAME_WE)
  qt_add_lrelease(${target} TS_FILES "${ts_file}")
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}Translations.qrc")
  file(CONFIGURE OUTPUT "${qrc}"
    CONTENT "<RCC><qresource prefix=\"/i18n\"><file>${qm_name}.qm</file></qresource></RCC>\n")
  qt_add_resources(translation_sources "${qrc}")
  target_sources(${target} PRIVATE ${translation_sources})
endfunction()
