#!/usr/bin/env bash
# Shared set-up for the play and test commands: installs the Debian packages that are missing,
# configures and builds, and generates the game's data into the run folder.
#   scripts/setup.sh play   -> build/play  (optimised)
#   scripts/setup.sh test   -> build/test  (clang, AddressSanitizer + UBSan, fuzz targets)
set -euo pipefail

mode="${1:-play}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libpng-dev libjpeg62-turbo-dev libtinyxml-dev libbox2d-dev libenet-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core libmp3lame-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
  play)
    build="$root/build/play"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRAK_TESTS=OFF -DBRAK_BENCH=ON >/dev/null
    ;;
  test)
    build="$root/build/test"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DBRAK_SANITIZE=ON -DBRAK_FUZZ=ON -DBRAK_TESTS=ON -DBRAK_BENCH=OFF >/dev/null
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

# Building the default target also runs the data generator into "$build/run".
cmake --build "$build" -j "$jobs"
echo "$build"
