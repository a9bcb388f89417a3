#!/usr/bin/env bash
# The README's install commands, checked against this build: the build step
# gives a job count (cmake --build alone uses one job) and names only targets
# this build has, so it builds what installs and not every test and tool.
#   readme_install_test.sh README BUILD_DIR
set -euo pipefail
readme=$1
build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
section=$(awk '/^## Install$/ {on=1; next} /^## / {on=0} on' "$readme")
[ -n "$section" ] || fail "no Install section in $readme"
line=$(grep -oE 'cmake --build [^&|;]*' <<<"$section" | head -n 1) || fail "no cmake --build command"
grep -Eq -- ' -j ?[^ ]+' <<<"$line" || fail "no job count in: $line"
targets=$(sed -nE 's/.*--target ([^|&;]*).*/\1/p' <<<"$line")
[ -n "$targets" ] || fail "no --target in: $line"
known=$(cmake --build "$build" --target help | sed -nE 's/^\.\.\. ([^ ]+).*/\1/p')
for target in $targets; do
  grep -qx -- "$target" <<<"$known" || fail "the build has no target $target"
done
grep -qx plumora <<<"$(tr ' ' '\n' <<<"$targets")" || fail "the game itself is not built"
echo "README builds: $targets"
