#!/usr/bin/env bash
# Remakes the README's screenshots from the scripts of the screenshot tests
# (tests/screenshots), with the release build and SDL's offscreen
# driver. SEPTET=path/to/septet to use another build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
septet="${SEPTET:-$root/build/release/app/septet}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for screen in menu levels board finish daily_coins language side_menu about daily_board daily_finish daily_past \
  daily_past_shown; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$septet" --data-dir "$work/$screen" \
    --script "$root/tests/screenshots/$screen.script" \
    --screenshot "$root/docs/screenshots/$screen.png" --size 540x960 >/dev/null
  echo "docs/screenshots/$screen.png"
done
# The board on a tall phone, 390 x 844: no bars, the rows at the edges.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$septet" --data-dir "$work/board_tall" \
  --script "$root/tests/screenshots/board.script" \
  --screenshot "$root/docs/screenshots/board_tall.png" --size 390x844 >/dev/null
echo "docs/screenshots/board_tall.png"
# A phone, 360 x 640: the high-contrast theme and 150 % text
# (docs/contrast-and-motion.md), each setting a prelude of steps before the
# screen's script, as the screenshot tests play them.
for shot in board_high_contrast:board:high_contrast side_menu_high_contrast:side_menu_high_contrast: \
  hint_grid_high_contrast:hint_grid:high_contrast board_larger_text:board:larger_text; do
  IFS=: read -r name script prelude <<<"$shot"
  { [ -z "$prelude" ] || cat "$root/tests/screenshots/$prelude.prelude"; cat "$root/tests/screenshots/$script.script"; } \
    >"$work/$name.script"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$septet" --data-dir "$work/$name" --script "$work/$name.script" \
    --screenshot "$root/docs/screenshots/$name.png" --size 360x640 >/dev/null
  echo "docs/screenshots/$name.png"
done
# A wide window, 1280 x 720: the screens side by side (docs/wide-windows.md).
for screen in menu_wide board_full; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$septet" --data-dir "$work/${screen}_1280" \
    --script "$root/tests/screenshots/$screen.script" \
    --screenshot "$root/docs/screenshots/${screen%_wide}_wide.png" --size 1280x720 >/dev/null
  echo "docs/screenshots/${screen%_wide}_wide.png"
done
