#!/usr/bin/env bash
# `cmake --install` into a staging folder gives a desktop program: a
# stripped binary and front end module, the assets under share/septet, a
# desktop entry, an icon, AppStream metainfo and a man page; the installed
# binary finds its assets and its module there.
#
# Usage: install.sh BUILD_DIR WORK
set -u
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "install: $*"; exit 1; }
root=$work/root
prefix=$root/usr

DESTDIR=$root cmake --install "$build" --prefix /usr > "$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"

for file in bin/septet lib/septet/septet-desktop.so share/septet/assets/string.txt \
            share/applications/games.septet.words.desktop share/metainfo/games.septet.words.metainfo.xml \
            share/icons/hicolor/512x512/apps/games.septet.words.png share/man/man6/septet.6.gz; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
# Only the game's assets: none of the build system's files.
leftovers=$(find "$prefix/share/septet/assets" \( -name CMakeFiles -o -name '*.cmake' -o -name Makefile -o -name '*.ninja' \
  -o -name '.ninja_*' \) -print | head -3)
[ -z "$leftovers" ] || fail "build files are installed: $leftovers"
for file in bin/septet lib/septet/septet-desktop.so; do
  readelf -S "$prefix/$file" | grep -qE '\.debug_info|\.symtab' && fail "$file is not stripped"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/games.septet.words.desktop" || fail "the desktop entry is not valid"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/games.septet.words.metainfo.xml" > "$work/metainfo.log" 2>&1 ||
    fail "the metainfo is not valid: $(cat "$work/metainfo.log")"
fi
gzip -dc "$prefix/share/man/man6/septet.6.gz" | grep -q '^\.SH NAME' || fail "the man page has no NAME section"

# The installed binary, with no hint of where the build tree is.
unset SEPTET_ASSETS
printf 'open MainScene\nscene\npref get game_coins int\n' > "$work/menu.script"
"$prefix/bin/septet" --data-dir "$work/data" --script "$work/menu.script" > "$work/script.out" 2> "$work/script.err" ||
  fail "the installed binary's scripted run failed: $(head -3 "$work/script.err")"
grep -qx $'scene\tMainScene' "$work/script.out" || fail "the scripted run printed: $(head -3 "$work/script.out")"
"$prefix/bin/septet" --data-dir "$work/data" levels verify --lang en > "$work/verify.out" 2> "$work/verify.err" ||
  fail "levels verify failed: $(head -3 "$work/verify.err")"
grep -qx 'en ok 100 levels' "$work/verify.out" || fail "levels verify printed: $(head -3 "$work/verify.out")"
"$prefix/bin/septet" --data-dir "$work/data" --script "$work/menu.script" --screenshot "$work/menu.png" \
  > /dev/null 2> "$work/shot.err" || fail "the installed binary's screenshot failed: $(head -3 "$work/shot.err")"
[ -s "$work/menu.png" ] || fail "the screenshot wrote no picture"
echo "install: ok"
