#!/usr/bin/env bash
# Installs the Debian packages Plumora needs, only those still missing.
# Sourced by scripts/play, scripts/test, scripts/bench and scripts/fuzz.

PLUMORA_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libsimdjson-dev libsqlite3-dev fonts-quicksand libfontconfig-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils
)

# Only scripts/test needs this: the format check of the C++ sources.
PLUMORA_TEST_PACKAGES=(clang-format-14)

# Only scripts/fuzz needs these: Debian 12's clang with its libFuzzer runtime.
PLUMORA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

plumora_install_packages() {
  local missing=()
  for pkg in "${PLUMORA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing Debian packages: ${missing[*]}"
  local apt=()
  if [ "$(id -u)" -eq 0 ]; then
    apt=(apt-get)
  elif command -v sudo >/dev/null 2>&1; then
    apt=(sudo apt-get)
  else
    echo "error: cannot install packages (not root and no sudo)." >&2
    echo "Please install these Debian packages, then run this command again:" >&2
    echo "  ${missing[*]}" >&2
    return 1
  fi
  if ! DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq ||
     ! DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}"; then
    echo "error: installing packages failed. These Debian packages are needed:" >&2
    echo "  ${missing[*]}" >&2
    return 1
  fi
}

# PLUMORA_JOBS caps the parallel jobs (e.g. beside other builds on a shared machine).
plumora_jobs() {
  if [ -n "${PLUMORA_JOBS:-}" ]; then
    echo "$PLUMORA_JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}
