#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, when it is missing.
set -euo pipefail
# python3, libwmf-bin (with the gsfonts its renderer needs) and inkscape read
# the chart's picture files back in the tests; xclip reads the clipboard from
# another process.
pkgs=(cmake g++ make libgtest-dev qt6-base-dev qt6-translations-l10n fonts-wqy-microhei xvfb xauth python3-xlrd
      python3 libwmf-bin gsfonts inkscape xclip)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
