# The Debian package, built by CPack (scripts/package runs it with Debian's hardening
# flags): hesovanie_<version>_amd64.deb. dpkg-shlibdeps finds the libraries the
# program links; what Qt loads at run time it cannot see, and is named here.
set(HES_SPRAVCA "Autori programu Hešovanie <hesovanie@hesovanie.sk>"
    CACHE STRING "The package's maintainer, as the Maintainer field shows it")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hesovanie)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HES_SPRAVCA}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HES_SPRAVCA}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hesovanie.sk/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform integration plugins beside the xcb platform itself (which comes with
# libqt6gui6). The SVG image and icon plugins for the icon come with libqt6svg6, which
# dpkg-shlibdeps names since the program links Qt SVG.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own buttons and dialogs in Slovak; the Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# A free face with Tahoma's metrics, which the windows use where it is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "názorná ukážka hešovacích tabuliek")
# Debian wraps nothing: the long description comes in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Hešovanie je výučbový program, ktorý ukazuje, ako pracuje hešovacia"
    "tabuľka: zatvorené hešovanie s lineárnym, kvadratickým a dvojitým"
    "skúšaním, otvorené hešovanie s reťazcami, metóda delenia, metóda"
    "násobenia a univerzálne hešovanie. Priebeh každej operácie sa dá krokovať"
    "priamo v tabuľke, študent si skúšky môže precvičiť a experiment porovná"
    "namerané náklady hľadania so vzorcami z učebnice. Relácie sa ukladajú do"
    "súborov a balík obsahuje pripravené lekcie.")
include(CPack)
