# Sourced by ./run and ./test from the project's root: installs what is missing, builds, and prepares Wine.

root=$PWD

say() { printf '%s\n' "$*" >&2; }
die() { say "$*"; exit 1; }

# Runs a command and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { say "$output"; return 1; }
}

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# Never removes a package to make room for another, unless may_replace is set.
install_packages() {
    local package missing=() caution=(--no-remove)
    [[ ! ${may_replace:-} ]] || caution=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    quietly as_root apt-get update || true  # One unreachable third-party source must not stop Debian's own.
    quietly as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${caution[@]}" "${missing[@]}"
}

# Runs an apt program against private source-package lists, which leaves the system's configuration alone.
source_apt() {
    local state=$root/build/deps/apt
    "$1" -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$state/sources" -o Dir::State::Lists="$state/lists" \
        -o Dir::Cache="$state/cache" -o APT::Sandbox::User="$(id -un)" "${@:2}"
}

list_source_packages() {
    local state=build/deps/apt file
    mkdir -p "$state"/{sources,lists/partial,cache}
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] || continue
        sed -E '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$state/sources/${file##*/}"
    done
    quietly source_apt apt-get update || true
}

# Debian has no MinGW build of TinyXML or libpng, so their sources, with Debian's patches, go to build/deps/.
# fetch_source PACKAGE [PATCH TO LEAVE OUT]
fetch_source() {
    local package=$1 download=build/deps/download version
    [[ ! -d build/deps/$package ]] || return 0
    say "Fetching the source of $package"
    list_source_packages
    # A mirror may list a version that it no longer serves.
    for version in $(source_apt apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -urV); do
        rm -rf "$download" && mkdir "$download"
        if (cd "$download" && source_apt apt-get source "$package=$version" &>/dev/null); then
            [[ ! ${2:-} ]] || (cd "$download"/*/ && patch --silent --reverse --strip=1 <"debian/patches/$2")
            mv "$download"/*/ "build/deps/$package"
            rm -rf "$download"
            return
        fi
    done
    die "Could not fetch the source of $package."
}

install_toolchain() {
    install_packages cmake ninja-build dpkg-dev g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest \
        wine wine32:i386 xvfb xauth fonts-liberation sox "$@"
    fetch_source tinyxml enforce-use-stl.patch  # That one would link a megabyte of iostreams into every DLL.
    fetch_source libpng1.6
}

# build PRESET [TARGET...]
build() {
    [[ -f build/$1/build.ninja ]] || quietly cmake --preset "$1"
    cmake --build "build/$1" --target "${@:2}"
}

# Points Wine at a prefix of the project's own, and creates it the first time.
prepare_wine() {
    export WINEPREFIX=$root/build/wine WINEARCH=win32 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
    [[ ! -f $WINEPREFIX/.ready ]] || return 0
    say "Creating a Wine prefix in build/wine"
    quietly xvfb-run --auto-servernum sh -c 'wineboot --init && wineserver --wait'
    # Wine links the user's folders to the real home folder, where test runs have no business.
    find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' - {} \;
    touch "$WINEPREFIX/.ready"
}

# Gives the rest of the script one invisible X server and one Wine server, and stops both when it ends.
start_test_desktop() {
    local number
    read -r number < <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
    x_server=$!
    export DISPLAY=:$number
    wineserver --kill || true
    wineserver --wait
    wineserver --persistent
    trap 'wineserver --kill || true; kill "$x_server" 2>/dev/null || true' EXIT
    # Started now, Wine's background programs do not inherit a test's output pipe and keep it open.
    wineboot &>/dev/null
}
