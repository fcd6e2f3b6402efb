# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The file names of the releases, written here once: the build, the tests, the release tools and
# the benchmarks all read them, so scripts/build/common.sh sources this file.
#   bexalo_release_names VERSION   sets, for that version:
#     bexalo_deb_name              bexalo_<version>_amd64.deb, the Debian package (as CPack names it)
#     bexalo_windows_folder_name   bexalo-<version>-windows-x64, the program folder in the zip
#     bexalo_windows_zip_name      bexalo-<version>-windows-x64.zip
#     bexalo_windows_setup_name    bexalo-<version>-setup-x64.exe, the installer
#     bexalo_windows_msi_name      bexalo-<version>-x64.msi, the Windows Installer package
#     bexalo_web_folder_name       bexalo-<version>-web, the site's folder in its zip
#     bexalo_web_zip_name          bexalo-<version>-web.zip
#     bexalo_one_file_name         bexalo-<version>.html, the site in one page
# shellcheck disable=SC2034 # for the scripts that source this one
bexalo_deb_name="" bexalo_windows_folder_name="" bexalo_windows_zip_name="" bexalo_windows_setup_name=""
# shellcheck disable=SC2034
bexalo_windows_msi_name="" bexalo_web_folder_name="" bexalo_web_zip_name="" bexalo_one_file_name=""
bexalo_release_names() {
    local version=${1:?bexalo_release_names takes a version}
    bexalo_deb_name=bexalo_${version}_amd64.deb
    bexalo_windows_folder_name=bexalo-$version-windows-x64
    bexalo_windows_zip_name=$bexalo_windows_folder_name.zip
    bexalo_windows_setup_name=bexalo-$version-setup-x64.exe
    bexalo_windows_msi_name=bexalo-$version-x64.msi
    bexalo_web_folder_name=bexalo-$version-web
    bexalo_web_zip_name=$bexalo_web_folder_name.zip
    bexalo_one_file_name=bexalo-$version.html
}
