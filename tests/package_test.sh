#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a temporary root and looks for the program, the
# desktop entry, the metainfo and the icon under the application id, the copyright file and
# the man pages in English and German; checks the maintainer, the declared dependencies
# (each once) and that the programs carry no debug information.
set -euo pipefail
build_dir=$1
id=io.github.ballonschnitt.Ballonschnitt
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build_dir"/package/ballonschnitt_*.deb | head -n 1)
dpkg -x "$deb" "$root"
test -x "$root/usr/bin/ballonschnitt"
desktop="$root/usr/share/applications/$id.desktop"
grep -qx 'Exec=ballonschnitt %f' "$desktop"
grep -qx 'MimeType=application/x-ballonschnitt;' "$desktop"
# The design file type: shared-mime-info reads the package's XML and maps *.ballon to it.
mime_xml="$root/usr/share/mime/packages/$id.xml"
test -s "$mime_xml"
if command -v update-mime-database >/dev/null; then
    mkdir -p "$root/mime/packages"
    cp "$mime_xml" "$root/mime/packages/"
    update-mime-database "$root/mime"
    grep -q ':application/x-ballonschnitt:\*\.ballon' "$root/mime/globs2"
fi
grep -qx 'Name=Ballonschnitt' "$desktop"
grep -qx "Icon=$id" "$desktop"
# Menu entry and metainfo in English, each with its German variant.
grep -q '^Comment=.*hot-air balloons' "$desktop"
grep -q '^Comment\[de\]=.*Heißluftballone' "$desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q '<summary>.*hot-air balloons</summary>' "$metainfo"
grep -q '<summary xml:lang="de">.*Heißluftballone</summary>' "$metainfo"
grep -q "<id>$id</id>" "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
test -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
copyright="$root/usr/share/doc/ballonschnitt/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
grep -qx 'License: GPL-3.0-or-later' "$copyright"
# Nothing left under the names from before the application id.
if [ -e "$root/usr/share/applications/ballonschnitt.desktop" ]; then
    echo "Menüeintrag unter altem Namen" >&2
    exit 1
fi
maintainer=$(dpkg-deb -f "$deb" Maintainer)
case "$maintainer" in
    *' <'*'@'*'.invalid>') ;;
    *) echo "Maintainer nicht in der Form »Name <Adresse>«: $maintainer" >&2; exit 1 ;;
esac
test -x "$root/usr/bin/ballonschnitt-muster"
# The man pages in English under man1 and in German under de/man1: the program's name its
# file argument and the design file type, the command line's name the pattern window.
pages=()
for language in en de; do
    if [ "$language" = en ]; then
        dir=$root/usr/share/man/man1 file_word=FILE.ballon pattern_word=Pattern
    else
        dir=$root/usr/share/man/de/man1 file_word=DATEI.ballon pattern_word=Schnittmuster
    fi
    man_page=$dir/ballonschnitt.1
    muster_page=$dir/ballonschnitt-muster.1
    test -s "$man_page"
    test -s "$muster_page"
    grep -q "$file_word" "$man_page"
    grep -q 'application/x\\-ballonschnitt' "$man_page"
    grep -q "$pattern_word" "$muster_page"
    # The installed page is the generated one: its options come from the program.
    grep -qF '\fB\-\-humidity\fR' "$muster_page"
    pages+=("$man_page" "$muster_page")
done
if grep -q 'DATEI.ballon' "$root/usr/share/man/man1/ballonschnitt.1"; then
    echo "Die englische Handbuchseite ist deutsch" >&2
    exit 1
fi
if command -v man >/dev/null; then
    # Rendered without a warning from groff.
    for page in "${pages[@]}"; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
        if [ -n "$warnings" ]; then
            echo "Handbuchseite ${page#"$root"}: $warnings" >&2
            exit 1
        fi
    done
fi
depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation \
           qt6-translations-l10n; do
    case "$depends" in *"$pkg"*) ;; *) echo "Abhängigkeit fehlt: $pkg" >&2; exit 1 ;; esac
done
# Each package once in Depends.
duplicates=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort | uniq -d)
if [ -n "$duplicates" ]; then
    echo "Doppelt in Depends: $duplicates" >&2
    exit 1
fi
# No debug information in the installed programs.
for program in ballonschnitt ballonschnitt-muster; do
    if readelf -S "$root/usr/bin/$program" | grep -q '\.debug_info'; then
        echo "$program enthält Debug-Informationen" >&2
        exit 1
    fi
done
echo "Paket in Ordnung: $(basename "$deb")"
echo "Maintainer: $maintainer"
echo "Größe: $(du -k "$deb" | cut -f1) KiB"
echo "Depends: $depends"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -E "/($id\.(desktop|metainfo\.xml|svg|xml)|copyright|ballonschnitt(-muster)?(\.1)?)$"
