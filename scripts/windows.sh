#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer on Debian 12 and tests it under Wine.
#
# Qt for Windows is cross-built from Debian's own qt6-base source, of the same version as the
# machine's Qt (whose moc, rcc, uic and lrelease the cross build uses), and kept in
# /var/cache/vivaruv/windows-qt/ under a name made of that version, the compiler's version and
# Qt's configure options, so that later runs reuse it. Then the program and its tests are
# cross-built into build-windows/, the tests run under Wine, the zip and the NSIS installer are
# made into build-windows/dist/, and the installer is installed, the installed program driven with
# real X keys and the program uninstalled again, under Wine on Xvfb.
#
#   scripts/windows.sh        all of it
#   scripts/windows.sh qt     only fetch and build Qt (or find it in the cache)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
cache=${VIVARUV_CACHE:-/var/cache/vivaruv}/windows-qt
toolchain="$root/packaging/windows/mingw-w64.cmake"
jobs=$(nproc)

"$root/scripts/install-deps.sh"
# dpkg-dev unpacks the Qt source; librsvg2-bin and icoutils make the program's .ico; wine64 runs
# the tests; xvfb, openbox, xdotool and x11-utils give the installed program a display and real
# keys, imagemagick and tesseract-ocr read its windows back from the screen.
"$root/scripts/install-deps.sh" dpkg-dev mingw-w64 g++-mingw-w64-x86-64-posix nsis zip \
    librsvg2-bin icoutils wine64 python3 xvfb openbox xdotool x11-utils imagemagick tesseract-ocr

# Only what a Widgets program and Qt Test need. Debian's source lacks Wacom's wintab headers, hence
# no tablet events; OpenGL is turned off as an input, since FEATURE_opengl=OFF keeps dynamic GL.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$(printf '%s\n' "$qt_version" "$compiler" "${qt_options[@]}" | cat - "$toolchain" | sha256sum | cut -c 1-12)
qt="$cache/qt-${qt_version//[^0-9A-Za-z.+-]/_}-$key"

work="$cache/work-$key"

# Fetches Debian's qt6-base source of the machine's Qt version into a fresh $work, through an apt
# configuration of its own made from the machine's Debian entries (the machine's sources stay as
# they are), and sets qt_source to the unpacked source's folder.
fetch_qt_source() {
    local apt="$work/apt"
    rm -rf "$work"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$apt/sources.list.d/debian-source.sources"
    local private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
    apt-get "${private[@]}" update -qq
    (cd "$work" && apt-get "${private[@]}" source -qq "qt6-base=$qt_version")
    qt_source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$qt_source" ] || { echo "no qt6-base source in $work" >&2; exit 1; }
}

build_qt() {
    rm -rf "$qt"
    fetch_qt_source
    local started=$SECONDS
    cmake -G Ninja -S "$qt_source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}"
    echo "Qt configured in $((SECONDS - started)) s"
    nice -n 5 cmake --build "$work/build" --parallel "$jobs"
    echo "Qt built in $((SECONDS - started)) s"
    cmake --install "$work/build" --strip
    # The toolchain file goes with the Qt built with it, so that the cache does not depend on a
    # checkout.
    cp "$toolchain" "$qt/mingw-w64.cmake"
    build_offscreen_platform
    rm -rf "$work"
    date -u >"$qt/complete"
}

# The offscreen platform that the suites run on under Wine, built from the same source into the
# cached Qt's plugins (tests/windows/offscreen/ tells why on its own). The program does not ship it.
offscreen_platform="$qt/plugins/platforms/qoffscreen.dll"
build_offscreen_platform() {
    local build_dir="$work/offscreen"
    rm -rf "$build_dir"
    cmake -G Ninja -S "$root/tests/windows/offscreen" -B "$build_dir" -DQT_SOURCE_DIR="$qt_source" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$build_dir/install" \
        >/dev/null
    nice -n 5 cmake --build "$build_dir"
    cmake --install "$build_dir" --strip >/dev/null
    cp "$build_dir/install/plugins/platforms/qoffscreen.dll" "$offscreen_platform.part"
    mv "$offscreen_platform.part" "$offscreen_platform"
}

if [ -f "$qt/complete" ]; then
    echo "Qt for Windows from the cache: $qt"
    if [ ! -f "$offscreen_platform" ]; then
        echo "Adding the offscreen platform to it"
        fetch_qt_source
        build_offscreen_platform
        rm -rf "$work"
    fi
else
    echo "Building Qt for Windows into $qt"
    build_qt
fi
[ "${1:-}" = qt ] && exit 0

version=$("$root/scripts/version.sh" --working-tree)
languages=$(sed -n 's/^set(VIVARUV_LANGUAGES \(.*\))$/\1/p' "$root/CMakeLists.txt")
program="$build/program"
stage="$build/stage/Vivaruv"
dist="$build/dist"
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
# Windows finds the DLLs of the suites in Qt's folder and the compiler's.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
winepath="$(windows_path "$qt/bin")"
for folder in "${mingw_runtime[@]}"; do winepath+=";$(windows_path "$folder")"; done

echo "Building Vivaruv for Windows in $program"
cmake -G Ninja -S "$root" -B "$program" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt/mingw-w64.cmake" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
nice -n 5 cmake --build "$program"
# The suites find Qt's plugins in the cached Qt, and Qt's own translations where Debian keeps the
# ones the installer ships.
printf '[Paths]\nPrefix = Z:%s\nTranslations = Z:/usr/share/qt6/translations\n' "$qt" \
    >"$program/tests/qt.conf"

# The DLLs a program or library loads, found among Qt's and the compiler's; Windows' own are not
# among them and are left out.
dlls_of() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
copy_dlls() {
    local file=$1 dll found folder
    for dll in $(dlls_of "$file"); do
        [ -e "$stage/$dll" ] && continue
        found=
        for folder in "$qt/bin" "${mingw_runtime[@]}"; do
            if [ -e "$folder/$dll" ]; then found="$folder/$dll"; break; fi
        done
        [ -n "$found" ] || continue
        cp "$found" "$stage/$dll"
        copy_dlls "$stage/$dll"
    done
}

echo "Gathering the program's files in $stage"
rm -rf "$build/stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations" "$stage/fonts" \
    "$stage/licences"
cp "$program/vivaruv.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
for file in "$stage/vivaruv.exe" "$stage"/plugins/*/*.dll; do copy_dlls "$file"; done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll
printf '[Paths]\nPlugins = plugins\nTranslations = translations\n' >"$stage/qt.conf"
# Qt's own texts (the OK button, the answer box's menu) in every language the program speaks and
# Qt has them in.
for language in $languages; do
    qt_texts="/usr/share/qt6/translations/qtbase_$language.qm"
    if [ -e "$qt_texts" ]; then cp "$qt_texts" "$stage/translations/"; fi
done
cp /usr/share/fonts/truetype/liberation2/LiberationSans-{Regular,Bold}.ttf "$stage/fonts/"
cp "$root/LICENSES/GPL-3.0-or-later.txt" "$stage/licences/Vivaruv GPL-3.0-or-later.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt copyright.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licences/Qt LGPL-3.0.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$stage/licences/Liberation fonts copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC runtime copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64 runtime copyright.txt"

echo "Making the zip and the installer in $dist"
rm -rf "$dist" "$build/nsis"
mkdir -p "$dist" "$build/nsis"
zip_file="$dist/vivaruv-$version-windows-x64.zip"
setup="$dist/vivaruv-$version-windows-x64-setup.exe"
(cd "$build/stage" && find Vivaruv -type f -print0 | LC_ALL=C sort -z | xargs -0 zip -q -X "$zip_file")
# Every file the installer puts in place, and its removal, folders last and deepest first.
(
    cd "$stage"
    find . -mindepth 1 -type d | LC_ALL=C sort | while read -r folder; do
        folder=${folder#./}
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
    find . -type f | LC_ALL=C sort | while read -r file; do
        file=${file#./}
        dir=$(dirname "$file")
        [ "$dir" = . ] && out='$INSTDIR' || out="\$INSTDIR\\${dir//\//\\}"
        printf 'SetOutPath "%s"\nFile "%s"\n' "$out" "$stage/$file"
    done
    printf 'SetOutPath "$INSTDIR"\n'
) >"$build/nsis/install-files.nsh"
(
    cd "$stage"
    find . -type f | LC_ALL=C sort | while read -r file; do
        file=${file#./}
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    find . -mindepth 1 -type d | LC_ALL=C sort -r | while read -r folder; do
        folder=${folder#./}
        printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
) >"$build/nsis/uninstall-files.nsh"
# The installer speaks English and each of the program's languages that NSIS has, by the name
# NSIS gives it.
nsis_name() {
    case $1 in
        ar) echo Arabic ;; de) echo German ;; es) echo Spanish ;; fr) echo French ;;
        he) echo Hebrew ;; hi) echo Hindi ;; id) echo Indonesian ;; it) echo Italian ;;
        ja) echo Japanese ;; nb) echo Norwegian ;; nl) echo Dutch ;; nn) echo NorwegianNynorsk ;;
        pl) echo Polish ;; pt_BR) echo PortugueseBR ;; ru) echo Russian ;; sv) echo Swedish ;;
        tr) echo Turkish ;; uk) echo Ukrainian ;; zh_CN) echo SimpChinese ;;
    esac
}
{
    printf '!insertmacro MUI_LANGUAGE "English"\n'
    for language in $languages; do
        name=$(nsis_name "$language")
        if [ -n "$name" ] && [ -e "/usr/share/nsis/Contrib/Language files/$name.nsh" ]; then
            printf '!insertmacro MUI_LANGUAGE "%s"\n' "$name"
        else
            echo "The installer has no pages in $language: NSIS does not know it" >&2
        fi
    done
} >"$build/nsis/languages.nsh"
# The settings window's Start menu entry, named as the desktop file's action names it.
settings_entry_name() {
    awk -v key="Name${1:+[$1]}" -F= '/^\[/ { action = ($0 == "[Desktop Action settings]") }
        action && $1 == key { print substr($0, length($1) + 2) }' "$root/desktop/org.vivaruv.Vivaruv.desktop"
}
{
    printf 'LangString SettingsEntry ${LANG_ENGLISH} "%s"\n' "$(settings_entry_name "")"
    for language in $languages; do
        name=$(nsis_name "$language")
        if [ -n "$name" ] && [ -e "/usr/share/nsis/Contrib/Language files/$name.nsh" ]; then
            entry=$(settings_entry_name "$language")
            [ -n "$entry" ] || { echo "the desktop file names no settings action in $language" >&2; exit 1; }
            printf 'LangString SettingsEntry ${LANG_%s} "%s"\n' "${name^^}" "$entry"
        fi
    done
} >"$build/nsis/settings-entry.nsh"
makensis -V2 -DVERSION="$version" -DFILES="$build/nsis" \
    -DICON="$program/packaging/windows/vivaruv.ico" -DLICENCE="$root/LICENSES/GPL-3.0-or-later.txt" \
    -DOUTFILE="$setup" "$root/packaging/windows/vivaruv.nsi"
ls -l "$zip_file" "$setup"

# A Wine folder of its own for each run, so that the uninstaller is seen to leave nothing behind.
echo "Testing under Wine"
rm -rf "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w
WINEPATH="$winepath" ctest --test-dir "$program" --output-on-failure --timeout 600 --parallel "$jobs"
rm -rf "$build/screenshots"
# The test takes the places of the windows and controls from measurewindows, which finds Qt where
# the suites do; the installed program must find everything in its own folder.
WINEPATH="$winepath" python3 "$root/tests/windows/test_installer.py" "$setup" "$stage" "$build/screenshots" \
    "$program/tests/measurewindows.exe"
