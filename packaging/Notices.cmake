# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The licence notices of a program that links Qt in statically (Windows, the web), made after each
# link (scripts/generate/licence-notices.py) from the linker's list of what it took in
# (bexalo.linked.txt), the Qt it was linked with and that Qt's source. The scripts that configure
# these builds (scripts/build/windows-build.sh, scripts/build/web-build.sh) name that source, which
# scripts/build/cross-qt.sh unpacks.
set(BEXALO_QT_SOURCE "" CACHE PATH "The source of the Qt linked in, which the licence notices are made from")
if(NOT IS_DIRECTORY "${BEXALO_QT_SOURCE}")
    message(FATAL_ERROR "BEXALO_QT_SOURCE must name the source of the Qt this build links in; "
        "./package-windows and ./package-web configure their builds with it")
endif()
get_filename_component(BEXALO_QT_PREFIX "${Qt6_DIR}/../../.." REALPATH)

# bexalo_notices(PROGRAM LICENCE_NAME OUT): OUT, the notices of the linked PROGRAM file;
# LICENCE_NAME is where bexalo's own licence lies beside them.
function(bexalo_notices program licence_name out)
    add_custom_command(OUTPUT ${out}
        COMMAND ${BEXALO_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/generate/licence-notices.py
            --linked ${CMAKE_BINARY_DIR}/bexalo.linked.txt --program ${program}
            --build ${CMAKE_BINARY_DIR} --qt-prefix ${BEXALO_QT_PREFIX} --qt-source ${BEXALO_QT_SOURCE}
            --rules ${CMAKE_SOURCE_DIR}/packaging/third-party.txt --licence-name ${licence_name}
            --qt-version ${Qt6_VERSION} --out ${out}
        DEPENDS bexalo ${CMAKE_SOURCE_DIR}/scripts/generate/licence-notices.py ${CMAKE_SOURCE_DIR}/packaging/third-party.txt
        COMMENT "Writing the licence notices of what the program links in"
        VERBATIM)
endfunction()
