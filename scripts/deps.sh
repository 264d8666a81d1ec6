#!/usr/bin/env bash
# The Debian packages the build needs. Installs what is missing when run as root; otherwise
# prints the exact apt-get line and stops.
set -euo pipefail
WENDRA_PACKAGES=(cmake g++ make pkg-config python3 googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libbullet-dev librecast-dev libsdl2-dev libsdl2-ttf-dev libepoxy-dev
  libstb-dev fonts-dejavu-core)

wendra_missing_packages() {
  local missing=()
  for p in "${WENDRA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

wendra_ensure_packages() {
  local missing
  missing=$(wendra_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends $missing" >&2
    exit 1
  fi
}
