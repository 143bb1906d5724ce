#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway PostgreSQL and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
port=${ZRX_TEST_PG_PORT:-$(( 40000 + RANDOM % 20000 ))}
pgdir=$(mktemp -d /tmp/zrxpg.XXXXXX)
"$root/scripts/pg-server.sh" start "$pgdir" "$port"
trap '"$root/scripts/pg-server.sh" stop "$pgdir"' EXIT
export ZRX_TEST_PG="Provider=PostgreSQL;Data Source=127.0.0.1;Port=$port;User ID=postgres;Password=;Initial Catalog=postgres"
export ZRX_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" --timeout 120
