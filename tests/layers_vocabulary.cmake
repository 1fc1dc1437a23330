# No Qt type in the vocabulary that the platform gives the layers above, nor in those layers:
# the build compiles each of their headers after poisoning every name Qt declares a class by
# (a forward declaration of QWidget fails as surely as an include of <QWidget>), and a test
# reads the libraries of the Qt-free layers for any Qt symbol. Qt itself stays in qt/, cups/
# and painter/ (layers_test.sh).
set(qt_names Qt)
foreach(module Core Gui Widgets PrintSupport)
  get_target_property(folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(folder IN LISTS folders)
    file(GLOB names LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/Q*)
    list(FILTER names INCLUDE REGEX "^Q[A-Z][A-Za-z0-9]*$")
    list(APPEND qt_names ${names})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES qt_names)
list(SORT qt_names)
list(LENGTH qt_names qt_name_count)
if(qt_name_count LESS 100)
  message(FATAL_ERROR "Qt's class headers not found: only ${qt_name_count} names to poison")
endif()
list(JOIN qt_names " " qt_names)
set(poison ${CMAKE_CURRENT_BINARY_DIR}/vocabulary/QtNamesPoisoned.h)
file(CONFIGURE OUTPUT ${poison} CONTENT "#pragma GCC poison ${qt_names}\n")

file(GLOB_RECURSE vocabulary_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/exporter/*.h
     ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/sheets/*.h
     ${PROJECT_SOURCE_DIR}/windows/*.h)
list(FILTER vocabulary_headers EXCLUDE REGEX "^platform/painter/|/qt/|/cups/")
set(vocabulary_sources "")
foreach(header IN LISTS vocabulary_headers)
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/vocabulary/${name}.cpp)
  file(CONFIGURE OUTPUT ${source}
       CONTENT "#include \"${poison}\"\n#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
  list(APPEND vocabulary_sources ${source})
endforeach()
add_library(layers_vocabulary_headers OBJECT ${vocabulary_sources})
target_link_libraries(layers_vocabulary_headers PRIVATE korvane_windows korvane_exporter
  korvane_ui_widgets korvane_system_printing korvane_dots korvane_pictures korvane_files)

# The check is itself checked: a header that only declares a Qt class is refused.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vocabulary/declares_qt_class.cpp
     CONTENT "#include \"${poison}\"\nclass QWidget;\n")
add_library(layers_vocabulary_refused OBJECT EXCLUDE_FROM_ALL
            ${CMAKE_CURRENT_BINARY_DIR}/vocabulary/declares_qt_class.cpp)
add_test(NAME layers_vocabulary_refuses_qt COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/layers_probe.sh
         ${CMAKE_BINARY_DIR} layers_vocabulary_refused QWidget "attempt to use poisoned \"QWidget\"")
set_tests_properties(layers_vocabulary_refuses_qt PROPERTIES RESOURCE_LOCK korvane_build
                     TIMEOUT 120)

add_test(NAME layers_qt_free_symbols COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/layers_symbols_test.sh
         $<TARGET_FILE:korvane_print> $<TARGET_FILE:korvane_files> $<TARGET_FILE:korvane_ui>
         $<TARGET_FILE:korvane_sheets> $<TARGET_FILE:korvane_windows>
         $<TARGET_FILE:korvane_exporter> $<TARGET_FILE:korvane_system_printing>)
