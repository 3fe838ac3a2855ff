# The version is set once, in CMake's project(); the files that must repeat it for
# tools that read them without CMake (the metainfo's newest release, the manual page's
# header, the Debian changelog's newest entry) are checked against it here.
file(READ "${DATA}/sk.hesovanie.Hesovanie.metainfo.xml" Metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${Metainfo}")
set(Zistene "metainfo=${CMAKE_MATCH_1}")
file(STRINGS "${DATA}/hesovanie.1" Th ENCODING UTF-8 REGEX "^\\.TH ")
string(REGEX MATCH "\"Hešovanie ([^\"]*)\"" _ "${Th}")
list(APPEND Zistene "man=${CMAKE_MATCH_1}")
file(STRINGS "${DATA}/changelog" Prvy ENCODING UTF-8 LIMIT_COUNT 1)
string(REGEX MATCH "^hesovanie \\(([^)]*)\\)" _ "${Prvy}")
list(APPEND Zistene "changelog=${CMAKE_MATCH_1}")
foreach(Polozka ${Zistene})
    if(NOT Polozka MATCHES "=${VERSION}$")
        message(FATAL_ERROR "version ${VERSION} expected, found ${Polozka}")
    endif()
endforeach()
