#!/usr/bin/env bash
# The back key closes what is open over the screen, whatever it is, and
# leaves the screen as it was: one case a line, each played on a fresh data
# folder. A case opens its layer, then sends back; the layer is closed
# (an interstitial only once its close button shows) and the screen the
# same.
#
# Usage: back_closes_layers.sh SEPTET WORK
set -u
septet=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
failed=0

# On the menu with the ad services asking no consent and the sign-in
# question answered.
menu='open MainScene;click DialogSignIn/ImageBackground/Buttons/ButtonNo'
signed='open MainScene;click DialogSignIn/ImageBackground/Buttons/ButtonYes'
sideMenu="$menu;click Canvas/SideMenu/ButtonMenu;wait 1"
levels="$menu;click Canvas/ButtonPlay;wait 3;click AdInterstitial/ButtonClose"
# A board after the one that showed how to play.
board="$levels;click Canvas/Levels/Content/Level0;click Canvas/DialogHowToPlay/Body/Card/ButtonOK"

# name | consent asked (yes/no) | steps that open the layer | the layer | open after back | screen
cases=(
  "consent form|yes|$menu|DialogConsent|false|MainScene"
  "sign-in question|no|open MainScene|DialogSignIn|false|MainScene"
  "leaderboard|no|$signed;click Canvas/PlayServices/PanelSignIn/ButtonLeaderBoard|ViewLeaderboard|false|MainScene"
  "achievements|no|$signed;click Canvas/PlayServices/PanelSignIn/ButtonArchievements|ViewAchievements|false|MainScene"
  "side menu|no|$sideMenu|Canvas/SideMenu/VerticalLayout|false|MainScene"
  "about|no|$sideMenu;click Canvas/SideMenu/VerticalLayout/ButtonAbout|Canvas/Dialogs/DialogAbout/Body|false|MainScene"
  "how to play, from the side menu|no|$sideMenu;click Canvas/SideMenu/VerticalLayout/ButtonHowToPlay|Canvas/Dialogs/DialogHowToPlay/Body|false|MainScene"
  "how to play, on the first board|no|$menu;click Canvas/ButtonPlay;wait 3;click AdInterstitial/ButtonClose;click Canvas/Levels/Content/Level0|Canvas/DialogHowToPlay/Body|false|LetraGameScene"
  "language dialog|no|$menu;click Canvas/ButtonLanguage|Canvas/Dialogs/DialogChangeLanguage/Body|false|MainScene"
  "statistics|no|$menu;click Canvas/ButtonStats|Canvas/Dialogs/DialogStats/Body|false|MainScene"
  "server message|no|pref set firts_time_open_app int 1;pref set text_information2 string 7;4;com.example.other;Hello;;;$menu|Canvas/Dialogs/DialogNotification/Body|false|MainScene"
  "rate prompt|no|pref set LaunchCount1 int 9;pref set FirtsLaunch float 1000;$menu|Canvas/Dialogs/DialogRateUs/Body|false|MainScene"
  "interstitial before its close button|no|$menu;click Canvas/ButtonPlay|AdInterstitial|true|LetraSelectNivell"
  "interstitial with its close button|no|$menu;click Canvas/ButtonPlay;wait 3|AdInterstitial|false|LetraSelectNivell"
  "rewarded video|no|$menu;wait 4;click Canvas/ButtonRewardedVideo|AdRewarded|false|MainScene"
  "change letters question|no|@found;$levels;click Canvas/RandomLevel/ButtonReplace|Canvas/ConfirmDraw|false|LetraSelectNivell"
  "hint grid|no|$board;click Canvas/ButtonHintGrid|Canvas/HintGrid/Body|false|LetraGameScene"
  "dictionary notice|no|fetcher frames=4,fail=1;$menu;click Canvas/ButtonPlay|DictionaryNotice/Panel|false|MainScene"
  "quit question|no|$menu;back|DialogQuit|false|MainScene"
)

n=0
for case in "${cases[@]}"; do
  IFS='|' read -r name consent steps layer after screen <<<"$case"
  n=$((n + 1))
  # @found: a word found on the current random level, which the game draws.
  if [[ $steps == *@found* ]]; then
    drawn=$("$septet" --data-dir "$work/$n" levels random --lang en) || { echo "no random level drawn"; exit 1; }
    steps=${steps//@found/pref set wordsPlayer_en_$(sed -n 1p <<<"$drawn") string $(sed -n 2p <<<"$drawn")}
  fi
  {
    echo "pref set IDIOMA string en"
    # The server message's record holds ";": its step is kept whole.
    sed -e 's/;\(open\|click\|wait\|pref\|back\|fetcher\)/\n\1/g' <<<"$steps"
    printf 'scene\nactive %s\nback\nwait 1\nactive %s\nscene\n' "$layer" "$layer"
  } > "$work/$n.script"
  env=()
  [ "$consent" = no ] && env=(SEPTET_SIM_ADS=consent=not-required)
  expected=$(printf 'scene\t%s\n%s\ttrue\n%s\t%s\nscene\t%s' "$screen" "$layer" "$layer" "$after" "$screen")
  actual=$(env "${env[@]}" "$septet" --data-dir "$work/$n" --script "$work/$n.script" 2> "$work/$n.err")
  if [ "$actual" != "$expected" ]; then
    echo "back on the $name ($work/$n.script):"
    diff -u <(echo "$expected") <(echo "$actual")
    failed=1
  fi
done
exit $failed
