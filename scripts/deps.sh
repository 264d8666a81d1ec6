#!/usr/bin/env bash
# The Debian packages the build needs: WENDRA_PACKAGES for the headless engine, wendra-sim and
# their tests, WENDRA_DESKTOP_PACKAGES for the desktop backend and the wendra program on top.
# wendra_ensure_packages installs what is missing when run as root; otherwise it prints the
# exact apt-get line and stops. Sourced by the scripts; run on its own it does the same:
#   scripts/deps.sh            everything (the dev, release and asan presets)
#   scripts/deps.sh headless   the headless preset's packages only
#   scripts/deps.sh fuzz       clang and libFuzzer for the fuzz preset (scripts/fuzz), on their own
set -euo pipefail
WENDRA_PACKAGES=(cmake g++ make pkg-config python3 googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libbullet-dev librecast-dev)
WENDRA_DESKTOP_PACKAGES=(libsdl2-dev libsdl2-ttf-dev libepoxy-dev libstb-dev libopenal-dev fonts-dejavu-core)
# Only the fuzzing harnesses need these; the rest of the build is gcc's.
WENDRA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# The packages of the given list that are not installed, on one line.
wendra_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# wendra_ensure_packages [headless|fuzz]: without an argument the desktop's packages too.
wendra_ensure_packages() {
  local wanted=("${WENDRA_PACKAGES[@]}") missing
  case "${1:-}" in
    headless) ;;
    fuzz) wanted=("${WENDRA_FUZZ_PACKAGES[@]}") ;;
    *) wanted+=("${WENDRA_DESKTOP_PACKAGES[@]}") ;;
  esac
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
    "" | headless | fuzz) wendra_ensure_packages "${1:-}" ;;
    *) echo "usage: scripts/deps.sh [headless|fuzz]" >&2; exit 64 ;;
  esac
fi
