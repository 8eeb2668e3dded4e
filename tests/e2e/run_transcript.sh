#!/usr/bin/env bash
# Runs the command lines of a transcript and compares what they print with
# the transcript. In NAME.transcript:
#   $ COMMAND   a bash command line, run in WORK; `septet` there is the game
#               binary on the transcript's own data folder (fresh at the start,
#               shared by the commands that follow)
#     LINE      a line of its standard output (indented two spaces)
#   ! LINE      a line of its standard error
#   exit N      its exit status, when not 0
# Every other line (comments, blank lines) is kept as it is.
#
# Usage: run_transcript.sh [--runner COMMAND] SEPTET TRANSCRIPT WORK
# COMMAND runs the binary, split into words (see run_script.sh).
set -u
runner=()
if [ "${1-}" = --runner ]; then
  read -r -a runner <<<"$2"
  shift 2
fi
binary=$1 transcript=$2 work=$3
case $binary in /*) ;; *) binary=$PWD/$binary ;; esac
rm -rf "$work"
mkdir -p "$work"
# With a runner, $binary becomes a small program that runs the binary with
# it, for the command lines that name "$binary" themselves.
if ((${#runner[@]})); then
  { printf '#!/usr/bin/env bash\nexec'; printf ' %q' "${runner[@]}" "$binary"; printf ' "$@"\n'; } >"$work/.runner"
  chmod +x "$work/.runner"
  binary=$work/.runner
fi
septet() { "$binary" --data-dir "$work/data" "$@"; }
actual=$work/actual.txt
: >"$actual"
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    '$ '*)
      printf '%s\n' "$line" >>"$actual"
      (cd "$work" && set -o pipefail && eval "${line#\$ }") <"/dev/null" >"$work/out" 2>"$work/err"
      rc=$?
      sed 's/^/  /' "$work/out" >>"$actual"
      sed 's/^/! /' "$work/err" >>"$actual"
      [ "$rc" -eq 0 ] || echo "exit $rc" >>"$actual"
      ;;
    '  '* | '! '* | 'exit '*) ;;  # what the command printed: made afresh above
    *) printf '%s\n' "$line" >>"$actual" ;;
  esac
done <"$transcript"
diff -u "$transcript" "$actual"
