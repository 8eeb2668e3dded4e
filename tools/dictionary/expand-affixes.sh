#!/bin/sh
# Writes every form a spelling dictionary's affix rules give its entries,
# one a line.
#
#   expand-affixes.sh hunspell DIC AFF OUT [suffixes-only]
#   expand-affixes.sh aspell LANG OUT
#
# hunspell dictionaries are expanded with hunspell-tools' unmunch;
# suffixes-only leaves the prefix rules out (Italian: its prefixes are the
# elided articles and pronouns, l'amico, which no board can show). aspell
# dictionaries are dumped and expanded with aspell itself.
set -eu
kind="$1"
shift
need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "expand-affixes: $1 is missing: apt-get install $2" >&2
    exit 1
  fi
}
case "$kind" in
hunspell)
  dic="$1" aff="$2" out="$3" mode="${4:-}"
  need unmunch hunspell-tools
  for file in "$dic" "$aff"; do
    if [ ! -f "$file" ]; then
      echo "expand-affixes: missing $file (apt-get install hunspell-es hunspell-it)" >&2
      exit 1
    fi
  done
  tmp="$out.tmp"
  if [ "$mode" = suffixes-only ]; then
    grep -v '^PFX' "$aff" >"$tmp.aff"
    aff="$tmp.aff"
  fi
  unmunch "$dic" "$aff" >"$tmp" 2>"$tmp.log" || { cat "$tmp.log" >&2; exit 1; }
  rm -f "$tmp.aff" "$tmp.log"
  ;;
aspell)
  lang="$1" out="$2"
  need aspell aspell
  tmp="$out.tmp"
  if ! aspell -d "$lang" dump master >"$tmp.master" 2>"$tmp.log"; then
    cat "$tmp.log" >&2
    echo "expand-affixes: no aspell dictionary $lang (apt-get install aspell-$lang)" >&2
    exit 1
  fi
  aspell -l "$lang" expand <"$tmp.master" | tr ' ' '\n' >"$tmp"
  rm -f "$tmp.master" "$tmp.log"
  ;;
*)
  echo "usage: expand-affixes.sh hunspell DIC AFF OUT [suffixes-only] | aspell LANG OUT" >&2
  exit 2
  ;;
esac
mv "$tmp" "$out"
