#!/usr/bin/env bash
# The man page lists every command, subcommand and option that
# `septet --help` lists, and every environment variable the game reads.
#
# Usage: man_page.sh SEPTET MAN_PAGE SOURCE_DIR
set -u
septet=$1 page=$2 source=$3
failed=0
missing() {
  echo "man page: $*"
  failed=1
}
# The page's text with troff's escapes for "-" undone.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
help=$("$septet" --help) || { echo "septet --help failed"; exit 1; }

for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  grep -qF -- "$option" <<<"$text" || missing "no option $option"
done
# "septet ... words check|judge|normalize|board ...": each command and its
# subcommands.
while read -r command subcommands; do
  grep -qE "^\.B $command\$|^\.B $command " <<<"$text" || missing "no command $command"
  for sub in ${subcommands//|/ }; do
    grep -qE "^\.B $command $sub( |\$)" <<<"$text" || missing "no command $command $sub"
  done
done < <(grep -oE '\] ([a-z]+) [a-z]+(\|[a-z]+)+' <<<"$help" | sed 's/^\] //')
[ "$(grep -cE '\] ([a-z]+) [a-z]+(\|[a-z]+)+' <<<"$help")" -ge 3 ] || missing "(the help's commands were not read)"

# The environment variables: the SEPTET_ ones the code names, the data
# folder's and the locale's.
environment=$(sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' <<<"$text")
variables=$(grep -rhoE '"SEPTET_[A-Z_]+"' "$source"/app "$source"/engine "$source"/library "$source"/game \
              --include='*.cpp' --include='*.h' | tr -d '"' | sort -u)
[ -n "$variables" ] || missing "(no variables found in the code)"
for variable in $variables XDG_DATA_HOME LC_ALL LC_MESSAGES LANG; do
  grep -qE "(^|[^A-Z_])$variable([^A-Z_]|\$)" <<<"$environment" || missing "ENVIRONMENT has no $variable"
done
exit $failed
