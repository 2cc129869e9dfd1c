#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and looks for the program, the
# desktop entry and the icon; checks the declared dependencies.
set -euo pipefail
build_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build_dir"/package/ballonschnitt_*.deb | head -n 1)
dpkg -x "$deb" "$root"
test -x "$root/usr/bin/ballonschnitt"
desktop="$root/usr/share/applications/ballonschnitt.desktop"
grep -qx 'Exec=ballonschnitt %f' "$desktop"
grep -qx 'MimeType=application/x-ballonschnitt;' "$desktop"
# The design file type: shared-mime-info reads the package's XML and maps *.ballon to it.
mime_xml="$root/usr/share/mime/packages/io.github.ballonschnitt.Ballonschnitt-mime.xml"
test -s "$mime_xml"
if command -v update-mime-database >/dev/null; then
    mkdir -p "$root/mime/packages"
    cp "$mime_xml" "$root/mime/packages/"
    update-mime-database "$root/mime"
    grep -q ':application/x-ballonschnitt:\*\.ballon' "$root/mime/globs2"
fi
grep -qx 'Name=Ballonschnitt' "$desktop"
grep -q '^Comment=.*Heißluftballone' "$desktop"
test -s "$root/usr/share/icons/hicolor/scalable/apps/ballonschnitt.svg"
test -x "$root/usr/bin/ballonschnitt-muster"
test -s "$root/usr/share/man/man1/ballonschnitt-muster.1"
depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libqt6widgets6 libqt6printsupport6 fonts-liberation qt6-translations-l10n; do
    case "$depends" in *"$pkg"*) ;; *) echo "Abhängigkeit fehlt: $pkg" >&2; exit 1 ;; esac
done
echo "Paket in Ordnung: $(basename "$deb")"
