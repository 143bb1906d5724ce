#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its package need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config ccache qt6-base-dev libqt6sql6-psql libqt6sql6-sqlite
      libqt6sql6-odbc qt6-qpa-plugins libsqlite3-dev libxlsxwriter-dev fonts-noto-cjk
      postgresql libpq-dev odbc-postgresql unixodbc-dev tdsodbc xvfb libgtest-dev sqlite3
      poppler-utils unzip libzip-dev libicu-dev libqpdf-dev qt6-translations-l10n dpkg-dev file)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
