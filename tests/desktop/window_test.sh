#!/bin/bash
# Plays the real program with a real pointer, from launch to quitting. Nothing here trusts the clock: each gesture is
# repeated until the game's platform calls, its picture or its sound show that it has worked.
# Usage: window_test.sh GAME REPLAY FOLDER
set -euo pipefail
game=$1 replay=$2
source "$(dirname "$0")/desk.sh"
mkdir -p "$3"
cd "$3"
rm -f ./*.png errors display sound.raw

readonly BOWL=30x10+35+52 WHOLE=100x100+0+0

# The bowl as replay shows it: empty.png, corn.png and cheese.png. A finger on the next tool keeps the hint hand away.
shoot_references() {
    at() { echo "$1 $(screen_y "$2")"; }
    touch_after() { printf 'wait %s\ndown %s\n' "$1" "$(at "$2" "$3")"; }
    shoot_and_pour() { printf 'wait 3\nshot %s\nmove %s\nup\n' "$1" "$(at 384 465)"; }
    {
        touch_after 6 390 210 && echo up
        touch_after 6 384 384 && echo up
        touch_after 6 700 1000 && echo up
        touch_after 4 700 1000 && echo up
        touch_after 6 650 240 && shoot_and_pour empty.png
        touch_after 4 112 400 && shoot_and_pour corn.png
        touch_after 4 176 240 && shoot_and_pour cheese.png
    } >references.txt
    "$replay" --window 300x500 references.txt >references.log
}

# bowl_went FROM TO: whether the window's bowl is much more like the second reference than the first is.
bowl_went() {
    shoot_screen "window_$2" && ((3 * $(difference "window_$2" "$2" $BOWL) < $(difference "$1" "$2" $BOWL)))
}

popup_shows() {
    is_colourful window_popup.png && (($(difference window_popup.png corn.png $WHOLE) > 500))
}

# Both listen twice, since a click or the mixer's last buffer may fall into the first second.
music_plays() { (($(peak_of_next 1) > 10 && $(peak_of_next 1) > 10)); }
falls_silent() { (($(peak_of_next 1) == 0 || $(peak_of_next 1) == 0)); }

# The button clicks, and its call shows that the game has dealt with every earlier tap.
tap_more_games() {
    local before=$(times_asked Show_More_Games)
    tap 125 80
    eventually "the more-games button answers" 'asked Show_More_Games $((before + 1))'
}
switch_sound() {
    tap 655 80
    tap_more_games
}
start_first_recipe() {
    tap 390 210
    tap 384 384
}
pass_cards_and_pour_corn() {
    tap 700 1000
    drag 650 240 384 465
}

shoot_references
start_game
((WIDTH * 5 == HEIGHT * 3)) || fail "the first window is ${WIDTH}x$HEIGHT, which is not 3:5 to the pixel"

eventually "the title takes taps" 'asked Show_More_Games' tap 125 80
eventually "the title is drawn" 'is_colourful window_title.png'
eventually "the music is heard" music_plays
eventually "the switch has silenced it" falls_silent switch_sound
silent_from=$(samples_heard)
tap_more_games
(($(peak_of_next 2) == 0 && $(peak trim "${silent_from}s") == 0)) || fail "there is sound after the switch"
eventually "the sound is back" music_plays switch_sound

eventually "the recipe starts" 'asked "fribase_event Level_1_1"' start_first_recipe
eventually "the corn is in the bowl" 'bowl_went empty.png corn.png' pass_cards_and_pour_corn

eventually "the pop-up opens" 'asked Show_Box_portrait_Top' tap 70 1000
eventually "the pop-up is drawn" popup_shows
eventually "no closes it" 'asked Hide_Box' tap 670 100

eventually "the picture fills every pixel of the first window" 'fills_its_screen window_narrow.png 0'
resize 600 420
eventually "the picture stands between black bars in a wide window" 'fills_its_screen window_wide.png'
eventually "the cheese is in the bowl, in a wide window" 'bowl_went corn.png cheese.png' drag 112 400 384 465
eventually "the button in the corner opens the pop-up again" 'asked Show_Box_portrait_Top 2' tap 70 1000

resize 240 540
eventually "the pop-up stands between black bars in a tall window" 'fills_its_screen window_tall.png'
eventually "yes in the corner leaves the recipe" 'asked Hide_Box 2' tap 100 100
eventually "the back key has quit the game" '! running' press_back
wait "$game_id" || fail "the game ended with status $?"

loudest=$(peak)
echo "The loudest sample is at $loudest/1000 of full scale"
((loudest < 1000)) || fail "the sound clips"
