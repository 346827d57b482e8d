#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, when it is missing.
set -euo pipefail
# python3, libwmf-bin (with the gsfonts its renderer needs) and inkscape read
# the chart's picture files back in the tests; xclip reads the clipboard from
# another process; locales builds the locales below, libc-l10n holds the C
# library's messages in Chinese.
# fp-utils-3.2.2 holds chmcmd, which compiles the user manual; libchm-bin's
# extract_chmLib reads it back in the tests; xchm views it, xdg-utils' xdg-open
# is how the menu 帮助 opens it, and xdotool finds the viewer's window. clang
# with its runtime libraries (libFuzzer, the sanitizers) builds the fuzz targets.
pkgs=(cmake g++ clang libclang-rt-14-dev make libgtest-dev qt6-base-dev qt6-translations-l10n fonts-wqy-microhei xvfb xauth python3-xlrd
      python3 libwmf-bin gsfonts inkscape xclip locales libc-l10n fp-utils-3.2.2 libchm-bin xchm xdg-utils xdotool)
# openbox, a small window manager, frames the windows of the test that
# maximises, restores and drags the main form as a desktop would; x11-utils'
# xprop reads what the window manager says of itself and of the frames.
pkgs+=(openbox x11-utils)
# clang-format checks the layout of the C++ files (tools/test.sh).
pkgs+=(clang-format)
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
# One query for all of them: the packages dpkg knows as installed.
declare -A installed=()
while read -r name status; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${pkgs[@]}" 2>/dev/null || true)
missing=()
for p in "${pkgs[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# Two locales: one whose decimal separator is a comma (the tests check that
# the numbers written for the model and read from its reports do not change
# under it), and Simplified Chinese, in which the C library gives the system's
# reasons shown inside the program's messages (its texts come with
# libc-l10n). Enabled in /etc/locale.gen, so a later locale-gen keeps them.
locales_installed=$(locale -a 2>/dev/null || true)
generate=0
for loc in de_DE zh_CN; do
  grep -qix "${loc}\.utf-\?8" <<<"$locales_installed" && continue
  if grep -q "^# *${loc}\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i "s/^# *\(${loc}\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^${loc}\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "${loc}.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  generate=1
done
if [ "$generate" -eq 1 ]; then
  $SUDO locale-gen --keep-existing >/dev/null
fi
# The manual opens in the desktop's viewer of CHM files; where the desktop
# names none, xchm becomes the current user's.
if [ -z "$(xdg-mime query default application/vnd.ms-htmlhelp 2>/dev/null)" ]; then
  xdg-mime default xchm.desktop application/vnd.ms-htmlhelp || true
fi
