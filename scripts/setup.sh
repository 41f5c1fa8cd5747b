#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (run as root); skips what is there.
set -euo pipefail

packages=(build-essential cmake pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev qt6-base-dev clang clang-format clang-tidy libclang-rt-14-dev xvfb xauth
  fonts-liberation fonts-dejavu-core qt6-translations-l10n python3-jsonschema python3-dev pybind11-dev
  python3-pytest)
if [[ "${RITMOVID_SETUP_EXTRA:-}" != "" ]]; then
  read -r -a extra <<<"${RITMOVID_SETUP_EXTRA}"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "Run as root (or install these packages): ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
