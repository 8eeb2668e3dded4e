#!/usr/bin/env bash
# The ads from a fresh start, on the simulated ad services: the consent form
# declined and accepted with what the partners are told, the interstitials'
# pause of 100 s, the rewarded video paid once at its end and not when
# closed early, and --no-ads.
#
# Usage: ads.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "ads: $*"
  exit 1
}
# run NAME [ARGS...] < SCRIPT: a fresh data folder; stdout and stderr kept.
run() {
  local name=$1
  shift
  "$septet" --data-dir "$work/$name" "$@" --script - > "$work/$name.out" 2> "$work/$name.err" ||
    fail "$name: the run failed: $(tail -3 "$work/$name.err")"
}
expect_out() {
  diff -u <(printf '%s\n' "${@:2}") "$work/$1.out" || fail "$1: unexpected output"
}
logged() { grep -qxF "[info] $2" "$work/$1.err" || fail "$1: the log has no line \"$2\""; }
count() { grep -cF "$2" "$work/$1.err"; }

# Declined: the partners are told so; the first request shows an
# interstitial, one 99 s later nothing, one 101 s later the next.
run declined <<'SCRIPT'
pref set IDIOMA string en
open MainScene
active DialogConsent
click DialogConsent/ImageBackground/Buttons/ButtonDecline
wait 1
active DialogConsent
click Canvas/ButtonPlay
active AdInterstitial
wait 4
click AdInterstitial/ButtonClose
active AdInterstitial
back
wait 94
click Canvas/ButtonPlay
active AdInterstitial
back
wait 3
click Canvas/ButtonPlay
active AdInterstitial
SCRIPT
expect_out declined $'DialogConsent\ttrue' $'DialogConsent\tfalse' $'AdInterstitial\ttrue' $'AdInterstitial\tfalse' \
  $'AdInterstitial\tfalse' $'AdInterstitial\ttrue'
logged declined "[ads] do_not_sell=true"
logged declined "[ads] gdpr.consent=false"
logged declined "[ads] mediation consent=false"
[ "$(count declined '[ads] show interstitial')" = 2 ] || fail "declined: not two interstitials shown"

# Accepted: the consent given is what the partners hear; the answer is
# kept, so the next start asks nothing.
run accepted <<'SCRIPT'
open MainScene
click DialogConsent/ImageBackground/Buttons/ButtonAccept
wait 1
SCRIPT
logged accepted "[ads] do_not_sell=false"
logged accepted "[ads] gdpr.consent=true"
logged accepted "[ads] mediation consent=true"
"$septet" --data-dir "$work/accepted" --script - > "$work/again.out" 2> "$work/again.err" <<'SCRIPT'
open MainScene
wait 1
active DialogConsent
SCRIPT
[ "$(cat "$work/again.out")" = $'DialogConsent\tfalse' ] || fail "the kept answer was asked for again"

# The rewarded video: run to its end it pays 10 once, with "+ 10" and the
# coin once its card has closed; closed early it pays nothing; the button
# comes back each time.
SEPTET_SIM_ADS=consent=not-required run rewarded <<'SCRIPT'
pref set IDIOMA string en
open MainScene
click DialogSignIn/ImageBackground/Buttons/ButtonNo
wait 4
pref get game_coins int
click Canvas/ButtonRewardedVideo
active AdRewarded
interactable Canvas/ButtonRewardedVideo
wait 5.2
pref get game_coins int
active CanvasToast
click AdRewarded/ButtonClose
frames 1
text CanvasToast/Toast/TextToast
active CanvasToast/Toast/ImagePicture
interactable Canvas/ButtonRewardedVideo
click Canvas/ButtonRewardedVideo
wait 2
click AdRewarded/ButtonClose
active AdRewarded
pref get game_coins int
interactable Canvas/ButtonRewardedVideo
SCRIPT
expect_out rewarded $'game_coins\t260' $'AdRewarded\ttrue' $'Canvas/ButtonRewardedVideo\tfalse' $'game_coins\t270' \
  $'CanvasToast\tfalse' $'CanvasToast/Toast/TextToast\t+ 10' $'CanvasToast/Toast/ImagePicture\ttrue' \
  $'Canvas/ButtonRewardedVideo\ttrue' $'AdRewarded\tfalse' $'game_coins\t270' \
  $'Canvas/ButtonRewardedVideo\ttrue'
[ "$(count rewarded '[ads] reward ')" = 1 ] || fail "rewarded: not one reward"

# --no-ads: no form, no card, nothing shown.
run no_ads --no-ads <<'SCRIPT'
open MainScene
wait 1
active DialogConsent
click Canvas/ButtonPlay
active AdInterstitial
SCRIPT
expect_out no_ads $'DialogConsent\tfalse' $'AdInterstitial\tfalse'
[ "$(count no_ads '[ads] show')" = 0 ] || fail "no_ads: an ad was shown"
echo "ads: ok"
