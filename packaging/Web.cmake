# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The web build: the program compiled to WebAssembly, with the fonts the windows name built in:
# Liberation Sans for Arial and MS Sans Serif, Liberation Serif for Times New Roman (they have the
# same metrics), cut to the characters the program draws and renamed Bexalo Sans and Bexalo Serif
# (scripts/generate/web-fonts.py, which says why). Only the styles the windows use are built in:
# Times New Roman is always bold. The program loads every font under :/bexalo-fonts.
# ./package-web stages the site with `cmake --install` (the rules at the end).
include(${CMAKE_CURRENT_LIST_DIR}/Notices.cmake)
set(BEXALO_WEB_FONTS LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSerif-Bold.ttf)
# For a reference build that the cut fonts' pictures are compared with: the whole fonts, renamed
# only. Never for what ships.
option(BEXALO_WEB_WHOLE_FONTS "Build in the whole fonts (renamed only), for comparing" OFF)
set(BEXALO_FONT_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/generate/web-fonts.py)
execute_process(COMMAND ${BEXALO_PYTHON3} ${BEXALO_FONT_SCRIPT} sources
    OUTPUT_VARIABLE BEXALO_TEXT_SOURCES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" BEXALO_TEXT_SOURCES "${BEXALO_TEXT_SOURCES}")
# A source added to the folders it reads configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/start
    ${CMAKE_SOURCE_DIR}/src/exercise ${CMAKE_SOURCE_DIR}/src/controls)
set(bexalo_font_pairs)
set(bexalo_cut_fonts)
foreach(font IN LISTS BEXALO_WEB_FONTS)
    string(REPLACE "Liberation" "Bexalo" cut ${font})
    list(APPEND bexalo_font_pairs ${BEXALO_FONT_DIR}/${font} ${BEXALO_WEB_FONT_DIR}/${cut})
    list(APPEND bexalo_cut_fonts ${BEXALO_WEB_FONT_DIR}/${cut})
endforeach()
set(bexalo_whole_option)
if(BEXALO_WEB_WHOLE_FONTS)
    set(bexalo_whole_option --whole)
endif()
add_custom_command(OUTPUT ${bexalo_cut_fonts}
    COMMAND ${BEXALO_PYTHON3} ${BEXALO_FONT_SCRIPT} cut ${bexalo_whole_option} ${bexalo_font_pairs}
    DEPENDS ${BEXALO_FONT_SCRIPT} ${BEXALO_TEXT_SOURCES}
    COMMENT "Cutting the web fonts to the program's characters" VERBATIM)
# The resources in rcc's first format, which holds no file times: the later ones hold each
# file's (or SOURCE_DATE_EPOCH, which the build does not follow when it changes), and the
# program reads none.
qt_add_resources(bexalo webfonts PREFIX /bexalo-fonts BASE ${BEXALO_WEB_FONT_DIR} FILES ${bexalo_cut_fonts}
    OPTIONS --format-version 1)

# Asyncify (nested event loops) would let a modal dialog's exec() wait; the program does not
# need it, so it is off unless asked for to measure its cost.
option(BEXALO_WEB_ASYNCIFY "Link with asyncify" OFF)
if(BEXALO_WEB_ASYNCIFY)
    target_link_options(bexalo PRIVATE -sASYNCIFY)
endif()

# The site's icon, drawn by the program's own drawing code: the web build's tools cannot run on the
# machine that builds it, so make_icons built for that machine draws it (scripts/build/web-build.sh
# names it).
set(BEXALO_HOST_MAKE_ICONS "" CACHE FILEPATH "make_icons built for this machine, which draws the site's icon")
if(NOT EXISTS "${BEXALO_HOST_MAKE_ICONS}")
    message(FATAL_ERROR "BEXALO_HOST_MAKE_ICONS must name make_icons built for this machine; "
        "./package-web configures its build with it")
endif()
set(BEXALO_SITE_ICON ${CMAKE_BINARY_DIR}/icons/favicon.ico)
add_custom_command(OUTPUT ${BEXALO_SITE_ICON}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${BEXALO_HOST_MAKE_ICONS} ico ${BEXALO_SITE_ICON}
    DEPENDS ${BEXALO_HOST_MAKE_ICONS} VERBATIM)
bexalo_notices($<TARGET_FILE_DIR:bexalo>/bexalo.wasm COPYING.txt ${CMAKE_BINARY_DIR}/NOTICES.txt)
add_custom_target(bexalo_site_files ALL DEPENDS ${BEXALO_SITE_ICON} ${CMAKE_BINARY_DIR}/NOTICES.txt)

# The site: the page around the program (the component "page", which the benchmark puts around
# its baseline program too), the program, its icon, the licence and the notices, and what every
# release carries (scripts/build/web-build.sh installs it into site/).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/web/index.html ${CMAKE_SOURCE_DIR}/packaging/web/page.css
    ${CMAKE_SOURCE_DIR}/packaging/web/page.js ${CMAKE_SOURCE_DIR}/packaging/web/loader.js DESTINATION .
    COMPONENT page)
install(FILES $<TARGET_FILE:bexalo> $<TARGET_FILE_DIR:bexalo>/bexalo.wasm DESTINATION .)
# What every release carries (packaging/Shipped.cmake), all in the site's one folder.
set(BEXALO_SHIP_PROGRAM_DIR .)
set(BEXALO_SHIP_DOC_DIR .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME COPYING.txt)
install(FILES ${BEXALO_SITE_ICON} ${CMAKE_BINARY_DIR}/NOTICES.txt DESTINATION .)
