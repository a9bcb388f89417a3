#!/usr/bin/env bash
# What the web build needs: Debian's emscripten and chromium, and the C/C++
# libraries the game links, built for wasm from Debian's own source packages.
# Sourced by scripts/web (after scripts/deps.sh).
#
# The wasm libraries go into a cache folder outside the checkout, one folder per
# set of versions (the source packages, emscripten, GoogleTest and this recipe),
# so a second build, a second checkout or a fresh clone in CI reuses them:
#   ${PLUMORA_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/plumora-web}/<key>/
# Each finished library leaves a stamp there; a build cut short starts that
# library again on the next run.

# vorbis-tools: oggenc packs the page's sounds as Ogg Vorbis (web/web_assets.py).
PLUMORA_WEB_PACKAGES=(emscripten chromium dpkg-dev tcl xz-utils python3 gzip vorbis-tools)
# Debian source packages of the libraries, in build order.
PLUMORA_WEB_SOURCES=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3 simdjson
  nlohmann-json3)

plumora_web_apt() {
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get "$@"
  else
    echo "error: cannot run apt-get $* (not root and no sudo)." >&2
    return 1
  fi
}

plumora_web_install_packages() {
  local want=("${PLUMORA_WEB_PACKAGES[@]}")
  # The browser tests run on Node and npm; a machine that has them from elsewhere keeps those.
  command -v node >/dev/null 2>&1 || want+=(nodejs)
  command -v npm >/dev/null 2>&1 || want+=(npm)
  local missing=()
  for pkg in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages for the web build: ${missing[*]}" >&2
  plumora_web_apt update -qq && plumora_web_apt install -y -qq "${missing[@]}" >&2
}

# apt-get source needs a deb-src entry. When there is none, one is added that
# mirrors each Debian deb entry (same addresses, suites, components and keys).
plumora_web_source_entries() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
    return 0
  fi
  local added
  added=$(mktemp)
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas: those that list "deb" and point at a Debian archive.
    python3 - "$f" >>"$added" <<'PY'
import re, sys
for stanza in re.split(r"\n\s*\n", open(sys.argv[1]).read()):
    lines = [l for l in stanza.strip().splitlines() if l and not l.startswith("#")]
    field = {l.split(":", 1)[0].strip(): l.split(":", 1)[1] for l in lines if ":" in l and not l[0].isspace()}
    if "deb" in field.get("Types", "").split() and "debian" in field.get("URIs", ""):
        print("\n".join("Types: deb-src" if l.startswith("Types:") else l for l in lines) + "\n")
PY
  done
  local lists=()
  [ -f /etc/apt/sources.list ] && lists+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
  local one_line
  one_line=$(mktemp)
  if [ ${#lists[@]} -gt 0 ]; then
    grep -hE '^deb[[:space:]].*debian' "${lists[@]}" 2>/dev/null | sed -E 's/^deb([[:space:]])/deb-src\1/' \
      >"$one_line" || true
  fi
  if [ ! -s "$added" ] && [ ! -s "$one_line" ]; then
    rm -f "$added" "$one_line"
    echo "error: no Debian apt source found to mirror as deb-src; add one, then run again." >&2
    return 1
  fi
  echo "Adding deb-src entries mirroring the Debian apt sources (for apt-get source)" >&2
  local write=(tee)
  [ "$(id -u)" -eq 0 ] || write=(sudo tee)
  [ -s "$added" ] && "${write[@]}" /etc/apt/sources.list.d/plumora-deb-src.sources <"$added" >/dev/null
  [ -s "$one_line" ] && "${write[@]}" /etc/apt/sources.list.d/plumora-deb-src.list <"$one_line" >/dev/null
  rm -f "$added" "$one_line"
  plumora_web_apt update -qq
}

# Bump when a library's build flags below change, so the cache is built anew.
PLUMORA_WEB_RECIPE=2

# The cache key: the source packages' exact versions, the compiler's and
# GoogleTest's, and the recipe's number.
plumora_web_cache_key() {
  {
    apt-get source --print-uris "${PLUMORA_WEB_SOURCES[@]}" 2>/dev/null | grep -oE '[^ ]+\.dsc' | sort -u
    dpkg-query -W -f='${Package} ${Version}\n' emscripten googletest 2>/dev/null
    echo "recipe $PLUMORA_WEB_RECIPE"
  } | sha256sum | cut -c1-16
}

plumora_web_cache_root() {
  echo "${PLUMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/plumora-web}"
}

# Builds one library unless its stamp is there. $1 name, rest: the commands.
plumora_web_step() {
  local name=$1
  shift
  if [ -f "$PLUMORA_WEB_PREFIX/.done-$name" ]; then
    return 0
  fi
  echo "== wasm library: $name" >&2
  local log="$PLUMORA_WEB_WORK/$name.log"
  local started=$SECONDS
  if ! ("$@") >"$log" 2>&1; then
    echo "error: building $name for wasm failed; the last lines of $log:" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  echo "   $name built in $((SECONDS - started)) s" >&2
  touch "$PLUMORA_WEB_PREFIX/.done-$name"
}

# Unpacks a Debian source package into the work folder and prints its folder.
plumora_web_unpack() {
  local pkg=$1
  local dir="$PLUMORA_WEB_WORK/src-$pkg"
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
    echo "error: apt-get source $pkg failed" >&2
    return 1
  }
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

plumora_web_cmake() {
  # emcmake's test launcher passes a node flag that node 20 refuses; nothing here runs tests.
  emcmake cmake -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PLUMORA_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$PLUMORA_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PLUMORA_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
}

plumora_web_build_install() {
  cmake --build "$1" -j "$PLUMORA_WEB_JOBS" && cmake --install "$1"
}

plumora_web_emcc_version() {
  emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p'
}

plumora_web_sdl2() {
  local src
  src=$(plumora_web_unpack libsdl2) || return 1
  local seed=()
  # Most of SDL's configure time is emcc answering the same feature checks:
  # the answers for this SDL version are committed and preloaded.
  local seed_file version
  seed_file="$(dirname "${BASH_SOURCE[0]}")/sdl2-configure-seed.cmake"
  version=$(awk '/#define SDL_(MAJOR_VERSION|MINOR_VERSION|PATCHLEVEL)/ { v = v (v ? "." : "") $3 }
                 END { print v }' "$src/include/SDL_version.h")
  if head -n 1 "$seed_file" | grep -qF "SDL $version built by emscripten $(plumora_web_emcc_version)"; then
    seed=(-C "$seed_file")
  fi
  plumora_web_cmake "${seed[@]}" -S "$src" -B "$src/build" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_TESTS=OFF &&
    plumora_web_build_install "$src/build"
}

plumora_web_freetype() {
  local src
  src=$(plumora_web_unpack freetype) || return 1
  plumora_web_cmake -S "$src" -B "$src/build" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    plumora_web_build_install "$src/build"
}

plumora_web_sdl2_image() {
  local src
  src=$(plumora_web_unpack libsdl2-image) || return 1
  # stb_image and nanosvg built in: PNG and SVG need no other library.
  plumora_web_cmake -S "$src" -B "$src/build" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF &&
    plumora_web_build_install "$src/build"
}

plumora_web_sdl2_ttf() {
  local src
  src=$(plumora_web_unpack libsdl2-ttf) || return 1
  plumora_web_cmake -S "$src" -B "$src/build" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF &&
    plumora_web_build_install "$src/build"
}

plumora_web_sdl2_mixer() {
  local src
  src=$(plumora_web_unpack libsdl2-mixer) || return 1
  # The game's sounds are WAV; OGG through the built-in stb_vorbis costs nothing more.
  plumora_web_cmake -S "$src" -B "$src/build" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB &&
    plumora_web_build_install "$src/build"
}

plumora_web_sqlite() {
  local src
  src=$(plumora_web_unpack sqlite3) || return 1
  # The amalgamation is generated natively (it needs tclsh), then compiled for wasm.
  (cd "$src" && mkdir -p bld && cd bld && ../configure >/dev/null && make sqlite3.c sqlite3.h) &&
    mkdir -p "$PLUMORA_WEB_PREFIX/include" "$PLUMORA_WEB_PREFIX/lib" &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$src/bld/sqlite3.c" \
      -o "$src/bld/sqlite3.o" &&
    emar rcs "$PLUMORA_WEB_PREFIX/lib/libsqlite3.a" "$src/bld/sqlite3.o" &&
    cp "$src/bld/sqlite3.h" "$PLUMORA_WEB_PREFIX/include/"
}

plumora_web_simdjson() {
  local src
  src=$(plumora_web_unpack simdjson) || return 1
  plumora_web_cmake -S "$src" -B "$src/build" -DSIMDJSON_DEVELOPER_MODE=OFF \
    -DSIMDJSON_ENABLE_THREADS=OFF &&
    plumora_web_build_install "$src/build"
}

plumora_web_nlohmann() {
  local src
  src=$(plumora_web_unpack nlohmann-json3) || return 1
  plumora_web_cmake -S "$src" -B "$src/build" -DJSON_BuildTests=OFF -DJSON_Install=ON &&
    plumora_web_build_install "$src/build"
}

plumora_web_gtest() {
  # Debian ships GoogleTest's sources; no threads in this wasm build.
  local build="$PLUMORA_WEB_WORK/googletest"
  rm -rf "$build"
  # The game's tests catch exceptions, so GoogleTest must be able to as well.
  plumora_web_cmake -S /usr/src/googletest -B "$build" -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-sDISABLE_EXCEPTION_CATCHING=0 &&
    plumora_web_build_install "$build"
}

# Builds what is missing and exports PLUMORA_WEB_PREFIX (the installed libraries).
plumora_web_libraries() {
  plumora_web_source_entries || return 1
  local key
  key=$(plumora_web_cache_key)
  PLUMORA_WEB_PREFIX="$(plumora_web_cache_root)/$key"
  PLUMORA_WEB_WORK="$PLUMORA_WEB_PREFIX/.work"
  PLUMORA_WEB_JOBS="${PLUMORA_WEB_JOBS:-$(plumora_jobs)}"
  export PLUMORA_WEB_PREFIX
  if [ -f "$PLUMORA_WEB_PREFIX/.done-all" ]; then
    return 0
  fi
  mkdir -p "$PLUMORA_WEB_WORK"
  # Emscripten's node needs Debian's acorn and no fetch of its own.
  export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
  plumora_web_step sdl2 plumora_web_sdl2 &&
    plumora_web_step freetype plumora_web_freetype &&
    plumora_web_step sdl2_image plumora_web_sdl2_image &&
    plumora_web_step sdl2_ttf plumora_web_sdl2_ttf &&
    plumora_web_step sdl2_mixer plumora_web_sdl2_mixer &&
    plumora_web_step sqlite plumora_web_sqlite &&
    plumora_web_step simdjson plumora_web_simdjson &&
    plumora_web_step nlohmann_json plumora_web_nlohmann &&
    plumora_web_step googletest plumora_web_gtest || return 1
  rm -rf "$PLUMORA_WEB_WORK"
  touch "$PLUMORA_WEB_PREFIX/.done-all"
}
