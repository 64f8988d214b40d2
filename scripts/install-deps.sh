#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# --no-gui leaves out Qt, its French translations, valgrind and the screen tools (for
# -DTESSIVA_GUI=OFF builds).
set -euo pipefail

packages=(g++ make cmake pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          ncbi-data emboss emboss-test)
if [[ "${1:-}" != "--no-gui" ]]; then
    packages+=(qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation2 valgrind xvfb xauth
               xdotool imagemagick qt6-webengine-dev qt6-multimedia-dev ffmpeg poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installation de : ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
