# Installs into a scratch prefix and validates it as a software centre would read it:
# the metainfo beside the desktop entry it launches, the icon and the manual page.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE Vysledok OUTPUT_QUIET)
if(NOT Vysledok EQUAL 0)
    message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --strict "${PREFIX}"
                RESULT_VARIABLE Vysledok OUTPUT_VARIABLE Vystup ERROR_VARIABLE Vystup)
if(NOT Vysledok EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree: ${Vystup}")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${ID}.desktop"
                RESULT_VARIABLE Vysledok OUTPUT_VARIABLE Vystup ERROR_VARIABLE Vystup)
if(NOT Vysledok EQUAL 0 OR NOT Vystup STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${Vystup}")
endif()
foreach(Subor share/metainfo/${ID}.metainfo.xml share/icons/hicolor/scalable/apps/hesovanie.svg
              share/man/man1/hesovanie.1.gz share/doc/hesovanie/copyright
              share/doc/hesovanie/changelog.gz)
    if(NOT EXISTS "${PREFIX}/${Subor}")
        message(FATAL_ERROR "not installed: ${Subor}")
    endif()
endforeach()
# The entry is the one the program names as its desktop file, and keeps the window class.
file(READ "${PREFIX}/share/applications/${ID}.desktop" Desktop)
if(NOT Desktop MATCHES "StartupWMClass=hesovanie\n")
    message(FATAL_ERROR "StartupWMClass is not hesovanie")
endif()
file(REMOVE_RECURSE "${PREFIX}")
