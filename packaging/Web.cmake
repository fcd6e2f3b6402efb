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
set(BEXALO_FONT_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/generate/web-fonts.py)
execute_process(COMMAND ${BEXALO_PYTHON3} ${BEXALO_FONT_SCRIPT} sources
    OUTPUT_VARIABLE BEXALO_TEXT_SOURCES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" BEXALO_TEXT_SOURCES "${BEXALO_TEXT_SOURCES}")
# A source added to the folders it reads configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/start
    ${CMAKE_SOURCE_DIR}/src/exercise ${CMAKE_SOURCE_DIR}/src/controls)
# bexalo_web_fonts(TARGET RESOURCE FOLDER [--whole]): the fonts, made in FOLDER, built into TARGET
# as its resource RESOURCE; cut, or with --whole renamed only.
# The resources in rcc's first format, which holds no file times: the later ones hold each
# file's (or SOURCE_DATE_EPOCH, which the build does not follow when it changes), and the
# program reads none.
function(bexalo_web_fonts target resource folder)
    set(pairs)
    set(fonts)
    foreach(font IN LISTS BEXALO_WEB_FONTS)
        string(REPLACE "Liberation" "Bexalo" renamed ${font})
        list(APPEND pairs ${BEXALO_FONT_DIR}/${font} ${folder}/${renamed})
        list(APPEND fonts ${folder}/${renamed})
    endforeach()
    add_custom_command(OUTPUT ${fonts}
        COMMAND ${BEXALO_PYTHON3} ${BEXALO_FONT_SCRIPT} cut ${ARGN} ${pairs}
        DEPENDS ${BEXALO_FONT_SCRIPT} ${BEXALO_TEXT_SOURCES}
        COMMENT "Cutting the web fonts to the program's characters" VERBATIM)
    qt_add_resources(${target} ${resource} PREFIX /bexalo-fonts BASE ${folder} FILES ${fonts}
        OPTIONS --format-version 1)
endfunction()
bexalo_web_fonts(bexalo webfonts ${BEXALO_WEB_FONT_DIR})

# The same program with the whole fonts, renamed only, for the browser test that compares the
# windows' pictures drawn with either (tests/web/fonts.test.mjs): the same core library and
# main.cpp, linked with the program's options, with the whole fonts' resource. Named and
# exported as the program is, in a folder of its own, so that its two files replace the
# program's in a copy of the site (scripts/build/web-build.sh). Built only when asked for, and
# installed nowhere. Linked at -O1, which leaves out Binaryen's optimizer and the script's
# minifying after the link: they make the code smaller and keep what it computes, and took 183
# of the link's 202 s (docs/development.md).
qt_add_executable(bexalo_whole_fonts WIN32 EXCLUDE_FROM_ALL src/main.cpp)
target_link_libraries(bexalo_whole_fonts PRIVATE bexalo_core)
bexalo_link_as_program(bexalo_whole_fonts)
target_link_options(bexalo_whole_fonts PRIVATE -O1)
set_target_properties(bexalo_whole_fonts PROPERTIES OUTPUT_NAME bexalo QT_WASM_EXPORT_NAME bexalo_entry
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/whole-fonts)
bexalo_web_fonts(bexalo_whole_fonts webfonts_whole ${CMAKE_BINARY_DIR}/whole-fonts/fonts --whole)

# Asyncify (nested event loops) would let a modal dialog's exec() wait; the program does not
# need it, so it is off unless asked for to measure its cost.
option(BEXALO_WEB_ASYNCIFY "Link with asyncify" OFF)
if(BEXALO_WEB_ASYNCIFY)
    target_link_options(bexalo PRIVATE -sASYNCIFY)
    target_link_options(bexalo_whole_fonts PRIVATE -sASYNCIFY)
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
