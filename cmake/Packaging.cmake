# Installing and packaging. `cmake --install` lays the program out as a Linux desktop
# application under the prefix; CPack turns the same layout into a Debian package
# (scripts/package). Test programs, benchmarks and tools for developers are not installed.

set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# Each program with its manual page. The programs find their read-only files at
# <exe>/../share/krv660, so bin/ and share/ are fixed here rather than taken from GNUInstallDirs.
foreach(program krv660-cps krv660 krv660-radio-sim)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION bin)
        install(FILES ${packaging}/man/${program}.1 DESTINATION share/man/man1)
    endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION share/krv660)

if(TARGET krv660-cps)
    install(FILES ${packaging}/org.krv660.cps.desktop DESTINATION share/applications)
    install(FILES ${packaging}/org.krv660.cps.metainfo.xml DESTINATION share/metainfo)
    install(DIRECTORY ${packaging}/icons/hicolor DESTINATION share/icons)
endif()

# udev reads rules from /usr/lib/udev/rules.d and /etc/udev/rules.d only. The default lands in
# the first for the package and for prefix /usr; under another prefix the rule is installed
# beside the program, and the install says where to copy it.
set(KRV_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING
    "Folder of the programming cables' udev rule: relative to the prefix, or absolute")
install(FILES ${packaging}/udev/70-krv660-cables.rules DESTINATION ${KRV_UDEV_RULES_DIR})
install(CODE "
    set(rules \"${KRV_UDEV_RULES_DIR}\")
    if(NOT IS_ABSOLUTE \"\${rules}\")
        set(rules \"\${CMAKE_INSTALL_PREFIX}/\${rules}\")
    endif()
    if(NOT rules MATCHES \"^/(usr/lib|lib|etc)/udev/rules\\\\.d/?$\")
        message(STATUS \"udev does not read \${rules}: copy 70-krv660-cables.rules to \"
                       \"/etc/udev/rules.d to give the logged-in user the USB programming cables\")
    endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krv660)
set(CPACK_PACKAGE_VENDOR "The KRV660 programming software developers")
set(CPACK_PACKAGE_CONTACT
    "KRV660 programming software developers <maintainers@users.noreply.c-seed-c24b83c1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for the KRV660 UHF two-way radio")
# Debian wants the lines of the long description no longer than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Reads the configuration memory of a KRV660 hand-held UHF radio over a serial"
    "programming cable, edits its channels and settings, writes it back, keeps it"
    "in data files and prints it, in English or Chinese."
    ""
    "The package holds the program window (krv660-cps), a command line for reading,"
    "writing and converting the radio's data (krv660) and a simulated radio for"
    "trying both without hardware (krv660-radio-sim). A udev rule gives the user"
    "logged in at the desk access to the common USB programming cables (CH340,"
    "CP210x, FTDI, PL2303) and keeps ModemManager off them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Absolute destinations (an absolute KRV_UDEV_RULES_DIR) then land in the package, never on the
# building machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese texts need a CJK font; Qt's own dialogs need its translations to speak Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, qt6-translations-l10n")
include(CPack)
