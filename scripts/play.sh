#!/usr/bin/env bash
# Installs what is missing, builds, generates the data and starts the game in its run folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" play
cd "$root/build/play/run"
exec ./brakmolen "$@"
