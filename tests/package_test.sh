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
grep -qx 'Exec=ballonschnitt' "$desktop"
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
