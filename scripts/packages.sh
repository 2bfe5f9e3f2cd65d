# The Debian packages that play, test and .ci/run need, and how to get them.

# SDL loads the graphics drivers as it runs, so they are named here although nothing links them.
GAME_PACKAGES=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-mixer-dev libpng-dev libmpg123-dev libplist-dev
               nlohmann-json3-dev libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xdotool x11-utils imagemagick sox)
LINT_PACKAGES=(git clang-format clang-tidy)
ART_PACKAGES=(python3 python3-numpy librsvg2-bin pngquant fonts-comic-neue fonts-leckerli-one lame sox festival
              festvox-us-slt-hts)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here, so make sure that you have the likes of: $*"
        return
    fi
    local package missing=() as_root=()
    for package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing with apt: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
