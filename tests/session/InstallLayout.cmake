# Installs into a scratch prefix and checks that the session file type, the desktop
# entry's declaration of it and the example sessions arrive where the desktop and the
# open dialog look for them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE Vysledok OUTPUT_QUIET)
if(NOT Vysledok EQUAL 0)
    message(FATAL_ERROR "install failed")
endif()
file(READ "${PREFIX}/share/mime/packages/hesovanie.xml" Mime)
if(NOT Mime MATCHES "type=\"application/x-hesovanie\"" OR NOT Mime MATCHES "\\*\\.hesovanie")
    message(FATAL_ERROR "the MIME type is not declared")
endif()
file(READ "${PREFIX}/share/applications/sk.hesovanie.Hesovanie.desktop" Desktop)
if(NOT Desktop MATCHES "MimeType=application/x-hesovanie;" OR NOT Desktop MATCHES "Exec=hesovanie %f")
    message(FATAL_ERROR "the desktop entry does not open sessions")
endif()
# The open dialog starts in <bin>/../share/hesovanie/examples.
file(GLOB Priklady "${PREFIX}/bin/../share/hesovanie/examples/*.hesovanie")
list(LENGTH Priklady Pocet)
if(Pocet LESS 3)
    message(FATAL_ERROR "examples missing: ${Priklady}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
