# A private X display with the game on it, and the hands, eyes and ears to play it.
# Everything is written to the current folder. The caller sets `game` and `replay` to the two programs.

readonly PATIENCE=90    # seconds for any one thing to happen, on a busy machine
readonly TIME_LIMIT=480 # seconds after which the display and the game end, even if this script was killed

fail() {
    echo "FAILED: $*" >&2
    echo "The screenshots and the sound are in $PWD. The game said:" >&2
    cat errors >&2
    exit 1
}

# eventually WHAT CHECK [GESTURE...]: repeats the gesture, which must be harmless to repeat, until the check holds.
eventually() {
    local what=$1 check=$2 deadline=$((SECONDS + PATIENCE))
    shift 2
    until eval "$check"; do
        [[ -z ${game_id-} ]] || running || eval "$check" || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "gave up waiting until $what"
        "$@" || true
        sleep 0.3
    done
    echo "${SECONDS}s: $what"
}

running() { kill -0 "$game_id" 2>/dev/null; }

clean_up() {
    local id
    for id in ${game_id-} ${display_id-}; do
        kill "$id" 2>/dev/null && wait "$id" || true
    done
}

start_game() {
    touch errors
    trap clean_up EXIT
    timeout --kill-after 5 $TIME_LIMIT \
        Xvfb -displayfd 3 -screen 0 640x560x24 -nolisten tcp -noreset 3>display 2>xvfb.log &
    display_id=$!
    eventually "the display is up" '[[ -s display ]]'
    export DISPLAY=:$(<display)

    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw timeout --kill-after 5 $TIME_LIMIT "$game" 2>errors &
    game_id=$!
    eventually "the game has launched" 'asked Show_Banner_Top'
    eventually "its window shows" 'window=$(xdotool search --onlyvisible --name "^Snack Kitchen$")'
    eventually "the window carries the game's icon" \
        '[[ $(xprop -id "$window" -notype 32c _NET_WM_ICON) == "_NET_WM_ICON = 256, 256, "* ]]'
    xdotool windowfocus "$window"
    measure_window
}

# asked CALL [TIMES]: whether the game has made that call to its platform side so often.
asked() { (($(times_asked "$1") >= ${2-1})); }
times_asked() { grep -cxF "platform $1" errors || true; }

# Hands. Positions are a scene's own: it is squeezed to 0.8 of the design's height, and stands 100 above the bottom.
# The game's screen is the largest 3:5 rectangle in the window, centred: SCREEN is its width, height, left and top.

measure_window() {
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local width=$WIDTH height=$HEIGHT
    if ((WIDTH * 5 > HEIGHT * 3)); then width=$(((HEIGHT * 6 + 5) / 10)); else height=$(((WIDTH * 10 + 3) / 6)); fi
    SCREEN=("$width" "$height" $(((WIDTH - width) / 2)) $(((HEIGHT - height) / 2)))
}
screen_y() { echo $((100 + $1 * 8 / 10)); }
pixel_x() { echo $((SCREEN[2] + $1 * SCREEN[0] / 768)); }
pixel_y() { echo $((SCREEN[3] + (1024 - $(screen_y "$1")) * SCREEN[1] / 1024)); }
point_at() { echo mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")"; }

tap() { xdotool $(point_at "$1" "$2") click 1; }
drag() { xdotool $(point_at "$1" "$2") mousedown 1 $(point_at "$3" "$4") sleep 0.1 mouseup 1; }
press_back() { xdotool key Escape; }
resize() {
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$1" "$2"
    measure_window
}

# Eyes.

shoot() { import -silent -window "$window" "$1"; }
# Only what the game's screen shows, to compare with what replay shows.
shoot_screen() { shoot "$1" && mogrify -crop "${SCREEN[0]}x${SCREEN[1]}+${SCREEN[2]}+${SCREEN[3]}" +repage "$1"; }
is_colourful() { shoot "$1" && (($(identify -format %k "$1") > 1000)); }
# fills_its_screen FILE [SLACK]: whether all that is not black in the window lies on the game's screen and covers it, to
# within SLACK pixels each way (1 unless given).
fills_its_screen() {
    shoot "$1" || return
    local shown=($(convert "$1" -fuzz 2% -format '%@' info: | tr 'x+' '  ')) side slack=${2-1}
    echo "$1 shows ${shown[*]} where the screen is ${SCREEN[*]}"
    for side in 0 1 2 3; do
        ((${shown[side]} - ${SCREEN[side]} <= slack && ${SCREEN[side]} - ${shown[side]} <= slack)) || return
    done
}

# difference A B REGION: the mean difference, in 10000ths, of a region (in percent) of two pictures of any size.
difference() {
    convert "$1" "$2" -alpha off -resize '100x100!' -crop "$3" +repage -compose difference -composite \
        -format '%[fx:round(mean * 10000)]' info:
}

# Ears.

# peak [SOX EFFECT...]: the loudest sample so far, in 1000ths of full scale.
peak() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 sound.raw -n "$@" stat 2>&1 |
        awk '/^(Max|Min)imum amplitude/ { size = $3 < 0 ? -$3 : $3; if (size > most) most = size; ++found }
             END { print found ? int(most * 1000 + 0.999) : -1 }'
}
samples_heard() { echo $(($(stat --format %s sound.raw) / 4)); }
# peak_of_next SECONDS
peak_of_next() {
    local from=$(samples_heard) length=$(($1 * 44100))
    eventually "$1 s of sound have passed" '(($(samples_heard) >= from + length))' >/dev/null
    peak trim "${from}s" "${length}s"
}
