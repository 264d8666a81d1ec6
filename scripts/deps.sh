#!/usr/bin/env bash
# The Debian packages the build needs: WENDRA_PACKAGES for the headless engine, wendra-sim and
# their tests, WENDRA_DESKTOP_PACKAGES for the desktop backend and the wendra program on top.
# wendra_ensure_packages installs what is missing when run as root; otherwise it prints the
# exact apt-get line and stops. Sourced by the scripts; run on its own it does the same:
#   scripts/deps.sh            everything (the dev, release and asan presets)
#   scripts/deps.sh headless   the headless preset's packages only
set -euo pipefail
WENDRA_PACKAGES=(cmake g++ make pkg-config python3 googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libbullet-dev librecast-dev)
WENDRA_DESKTOP_PACKAGES=(libsdl2-dev libsdl2-ttf-dev libepoxy-dev libstb-dev fonts-dejavu-core)

# The packages of the given list that are not installed, on one line.
wendra_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# wendra_ensure_packages [headless]: without an argument the desktop's packages too.
wendra_ensure_packages() {
  local wanted=("${WENDRA_PACKAGES[@]}") missing
  [ "${1:-}" = headless ] || wanted+=("${WENDRA_DESKTOP_PACKAGES[@]}")
  missing=$(wendra_missing_packages "${wanted[@]}")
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

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case "${1:-}" in
    "" | headless) wendra_ensure_packages "${1:-}" ;;
    *) echo "usage: scripts/deps.sh [headless]" >&2; exit 64 ;;
  esac
fi
