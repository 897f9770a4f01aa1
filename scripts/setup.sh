#!/usr/bin/env bash
# Installs what is missing on a Debian machine (run as root), then builds the web interface and the
# program. Safe to run again: it installs and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
export NPM_CONFIG_UPDATE_NOTIFIER=false

# Debian packages, one area a line.
packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates         # toolchain
  libgtk-3-dev libwebkit2gtk-4.1-dev                                       # window shell
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsecret-1-dev libidn2-dev  # service connection
  libbrotli-dev libpoppler-cpp-dev libzip-dev libpugixml-dev               # assets, text extraction
  libgtest-dev googletest libcpp-httplib-dev libsecret-tools               # native tests
  clang-format-19 clang-tidy-22                                            # format and static checks
  xvfb xauth dbus dbus-x11 gnome-keyring webkit2gtk-driver                 # the real window under test
  xdotool python3-gi gir1.2-gtk-3.0                                        # keys, menu clicks, file drops
  at-spi2-core gir1.2-atspi-2.0                                            # the accessibility bus and its focus events
  chromium imagemagick poppler-utils libcairo2-dev                         # browser tests, screenshots, fixtures
  python3-docx                                                             # reading saved Word files back in tests
  gstreamer1.0-libav                                                       # common audio and video codecs (AAC, H.264)
  gstreamer1.0-tools                                                       # audio and video fixtures
  fonts-dejavu-core fonts-liberation2 fonts-inter                          # the interface's font stacks
)
if ! command -v node >/dev/null; then packages+=(nodejs npm); fi
# The fuzz build (fuzz/README.md), only when asked for: a clang with libFuzzer.
if [[ -n "${HV_FUZZ:-}" ]]; then packages+=(clang-19 libclang-rt-19-dev); fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

node_version=$(node -p 'process.versions.node')
if ! node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)'; then
  echo "The web build needs Node.js 20.19 or newer; this machine has $node_version." >&2
  exit 1
fi

# npm packages exactly as the lock file records them.
if [[ ! -d node_modules || package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j"$(nproc)"
