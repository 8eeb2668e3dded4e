# Sourced by the window benchmarks (bench/tap.sh, bench/window.sh) after
# `here` is set: takes the game binary from $1 (default the release
# build's) as `septet`, runs the benchmark again under a virtual display
# (xvfb-run, 600x1000) when there is no display, makes a work folder
# `work` removed at the end, and silences the sound.
septet=$(realpath "${1:-$here/../build/release/app/septet}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 600x1000x24" "$0" "$septet"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
