#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo chain on the embedded SQLite database
# (build/DAT) and starts the program in a development run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" zrx0103
"$root/build/bin/zrx0103" --make-demo "$root/build/DAT"
exec "$root/build/bin/zrx0103" --dev "$@"
