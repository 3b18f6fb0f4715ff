#!/usr/bin/env bash
# Builds the Debian package twice, from two clones of the committed tree at paths of different
# lengths, the second in another time zone, another locale and with another umask, and without
# its tests (nocheck), and fails unless the two builds give the same packages byte for byte.
# Uncommitted changes are not built.
#   tests/package/reproducible_package.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

first="$scratch/first/duomatch"
second="$scratch/elsewhere/at/a/longer/path/duomatch"
git clone --quiet "$root" "$first"
git clone --quiet "$root" "$second"

# A German locale of the check's own, compiled from the C library's sources (package locales),
# so that the machine's own list of locales stays as it is.
mkdir -p "$scratch/locales"
localedef --no-archive -i de_DE -f UTF-8 "$scratch/locales/de_DE.UTF-8"

(cd "$first" && TZ=UTC LC_ALL=C.UTF-8 ./dev package) >"$scratch/first.log" 2>&1 ||
    { cat "$scratch/first.log"; exit 1; }
(cd "$second" && umask 0002 &&
    TZ=KIR-14 LOCPATH="$scratch/locales" LC_ALL=de_DE.UTF-8 LANGUAGE=de \
    DEB_BUILD_OPTIONS=nocheck ./dev package) \
    >"$scratch/second.log" 2>&1 || { cat "$scratch/second.log"; exit 1; }

differ=0
for built in "$first"/build/package/*.deb; do
    name=$(basename "$built")
    if cmp --quiet "$built" "$second/build/package/$name"; then
        echo "reproducible: $name $(sha256sum "$built" | cut -d' ' -f1)"
    else
        echo "NOT reproducible: $name" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope "$built" "$second/build/package/$name" >&2 || true
        else
            diff <(dpkg-deb --contents "$built") \
                <(dpkg-deb --contents "$second/build/package/$name") >&2 || true
        fi
        differ=1
    fi
done
exit "$differ"
