# The Debian package: `cpack -G DEB` in the build folder makes korvane_<version>_<arch>.deb
# from the install rules.
# The maintainer is a setting of data/CMakeLists.txt, shared with the changelog and metainfo.

# Values reach CPackConfig.cmake as written here: the ignore patterns keep their backslashes.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION "${KORVANE_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tavrin Software")
set(CPACK_PACKAGE_CONTACT "${KORVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print true-size setting circles for a Dobsonian telescope")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Korvane prints, to true physical size on an ordinary printer, the scales"
  "that an amateur astronomer glues onto an altitude-azimuth (Dobsonian)"
  "telescope mount: a calibration sheet with a 100 mm square, from which the"
  "printer's exact resolution is found; a sheet of four altitude strips"
  "graduated from 0 to 90 degrees; and a large 90-degree protractor over four"
  "pages, from which the azimuth circle is marked out. Korvane Scales designs,"
  "previews and prints an azimuth ring at any diameter and a degree tape, over"
  "as many pages as they need.")
set(CPACK_STRIP_FILES ON)
# Stripping leaves the compilers' version notes (.comment), which a package does not carry.
find_program(KORVANE_OBJCOPY NAMES objcopy REQUIRED)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file bin/korvane bin/korvane-export bin/korvane-scales
                 lib/korvane/modules/korvane-printing.so)
      execute_process(COMMAND \"${KORVANE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
# The programs resolve their symbols at start, so that the relocations can be read-only.
foreach(program korvane korvane-export korvane-scales)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVANE_HOMEPAGE}")
# dpkg-shlibdeps finds the Qt and C++ libraries; the faces that stand in for the sheets' fonts
# are only opened at run time. The X11 platform plugin comes with libqt6gui6; Wayland's is
# packaged apart, and X11 through XWayland does without it. The Hershey fonts are read only
# when korvane-export --stroke-font names one, with a message naming the package when missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, hershey-fonts-data")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# `make package_source`: the tree without build folders or version control.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")

include(CPack)
