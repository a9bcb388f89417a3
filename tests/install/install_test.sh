#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix, then runs the installed
# game from an unrelated folder: it must find its assets through its own
# binary (PREFIX/share/plumora) and draw a frame with none missing.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
# Headless like every other test: no window, no sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/plumora-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/plumora" ] || fail "no bin/plumora"
[ -f "$prefix/share/plumora/levels.json" ] || fail "no share/plumora/levels.json"
[ -f "$prefix/share/plumora/art/manifest.json" ] || fail "no art manifest"
[ -f "$prefix/share/applications/plumora.desktop" ] || fail "no .desktop entry"
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/plumora.png" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/plumora.svg" ] || fail "no scalable icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/plumora.desktop" || fail "desktop entry invalid"
else
  echo "desktop-file-validate not installed: entry not validated"
fi

mkdir "$prefix/elsewhere"
cd "$prefix/elsewhere"
status=0
"$prefix/bin/plumora" --screenshot shot.png --settle 1 --data-dir "$prefix/data" \
  2>"$prefix/run.log" || status=$?
[ "$status" -eq 0 ] || { cat "$prefix/run.log" >&2; fail "installed game exited $status"; }
grep -q "assets: $prefix/share/plumora" "$prefix/run.log" || { cat "$prefix/run.log" >&2; fail "assets not from the prefix"; }
[ -s shot.png ] || fail "no screenshot"
"$prefix/bin/plumora" --version | grep -q '^plumora [0-9]' || fail "installed --version"
echo "installed game ran from $prefix"
