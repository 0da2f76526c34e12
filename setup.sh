#!/usr/bin/env bash
# Sets the program up on Debian 12 and then starts it or runs the tests.
#   ./setup.sh run     install what is missing, build, lay out app/, start the program
#   ./setup.sh test    install what is missing, build, run every test
#   ./setup.sh build   install what is missing, build, lay out app/
# app/ is the program directory. Its quvena.pomb holds the pupil's progress and is never
# overwritten: a new build refreshes only the delivered fields in it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:-build}

packages=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libsqlcipher-dev sqlcipher
          libgif-dev libssl-dev libgl-dev fonts-noto-cjk fonts-arphic-ukai)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOLY_PROGRAM_DIR="$here/app" >/dev/null
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  build)
    cmake --build "$build" --target program ;;
  run)
    cmake --build "$build" --target program
    cd "$here/app" && exec ./aoshu ;;
  test)
    cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  *)
    echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
