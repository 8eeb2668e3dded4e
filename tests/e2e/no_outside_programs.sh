#!/usr/bin/env bash
# A scripted run starts no outside program: pressing Rate and Report a bug
# in the side menu, with an opener on PATH that notes every call, leaves
# no note; the run's `opened` step prints what would have opened.
#
# Usage: no_outside_programs.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work/bin"
fail() {
  echo "no_outside_programs: $*"
  exit 1
}
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$@" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
script='pref set IDIOMA string en
open MainScene
frames 30
click Canvas/SideMenu/ButtonMenu
frames 30
click Canvas/SideMenu/VerticalLayout/ButtonRate
frames 30
click Canvas/SideMenu/ButtonMenu
frames 30
click Canvas/SideMenu/VerticalLayout/ButtonSendMail
frames 30
opened'
PATH="$work/bin:$PATH" "$septet" --data-dir "$work/data" --script - <<<"$script" >"$work/out" 2>"$work/err" ||
  fail "the script failed: $(cat "$work/err")"
sleep 0.5
[ ! -e "$work/opened" ] || fail "the run started the opener: $(cat "$work/opened")"
grep -q "^opened	https://" "$work/out" || fail "no rating page among what would have opened: $(cat "$work/out")"
grep -q "^opened	mailto:" "$work/out" || fail "no bug report mail among what would have opened: $(cat "$work/out")"
echo "no_outside_programs: ok"
