# Shared start of the Wine test runners; sourced, not run. Sets `repo` and `build` (the build
# folder of the Windows preset, made absolute), installs what is missing, builds the preset
# when the given product is missing, and ends the run with a failing count when a needed file
# is still not there.
#
#   . "$(dirname "$0")/prepare.sh"
#   wine_prepare BUILD_FOLDER PRODUCT [NEEDED_FILE ...]
#
# PRODUCT and the needed files are paths inside the build folder.
#
# WINE_TEST_TOOLS may name more commands the runner needs: "import" (ImageMagick), "makensis",
# "cross" (the cross compiler, for the window inspector).

repo=$(cd "$(dirname "$0")/../.." && pwd)

wine_install_missing() {
    missing=""
    command -v wine >/dev/null 2>&1 || missing="$missing wine wine64"
    command -v wineboot >/dev/null 2>&1 || missing="$missing wine wine64"
    command -v Xvfb >/dev/null 2>&1 || missing="$missing xvfb"
    command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
    command -v python3 >/dev/null 2>&1 || missing="$missing python3"
    for tool in ${WINE_TEST_TOOLS:-}; do
        case $tool in
            import) command -v import >/dev/null 2>&1 || missing="$missing imagemagick" ;;
            makensis) command -v makensis >/dev/null 2>&1 || missing="$missing nsis" ;;
            cross)
                command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 ||
                    missing="$missing g++-mingw-w64-x86-64-posix"
                ;;
        esac
    done
    if [ -n "$missing" ]; then
        echo "Installing:$missing"
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
    fi
}

# Configures the Windows preset into $build when it is not yet, and builds it.
wine_build() {
    if [ ! -f "$build/CMakeCache.txt" ]; then
        (cd "$repo" && cmake --preset windows -B "$build")
    fi
    cmake --build "$build"
}

wine_prepare() {
    build=${1:-build/windows}
    case $build in /*) ;; *) build=$repo/$build ;; esac
    product=$build/$2
    shift 2
    wine_install_missing
    [ -e "$product" ] || wine_build
    for file in "$product" "$@"; do
        case $file in /*) ;; *) file=$build/$file ;; esac
        if [ ! -e "$file" ]; then
            echo "missing $file: build with cmake --preset windows first"
            echo "0 passed, 1 failed"
            exit 1
        fi
    done
}

# Runs a test program with a time limit; at the limit it gets SIGTERM, which still closes its
# Wine session and prints the count, and a hung clean-up is killed 30 s later.
wine_run_limited() {
    limit=$1
    shift
    status=0
    timeout --kill-after=30 "$limit" "$@" || status=$?
    case $status in
        124) echo "the tests took longer than $limit s" ;;
        137)
            echo "the tests took longer than $limit s and did not end on SIGTERM"
            echo "0 passed, 1 failed"
            ;;
    esac
    return "$status"
}
