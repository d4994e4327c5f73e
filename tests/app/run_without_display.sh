#!/bin/sh
# The program started without any display prints one line and ends with status 1; --version
# and --help work without a display, and so does a usage error. Argument: the program.
program="$1"
fail() { echo "FAIL: $*"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "status $status without a display"
[ "$out" = "vireloft: cannot open a display: set DISPLAY, or QT_QPA_PLATFORM=offscreen" ] ||
  fail "printed: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1) ||
  fail "--version ended with $?"
[ "$out" = "Vireloft 1.02" ] || fail "--version printed: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help 2>&1) ||
  fail "--help ended with $?"
case "$out" in "Usage: vireloft"*) ;; *) fail "--help printed: $out" ;; esac

# A usage error: its line, then the usage, and status 1.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" a.vireloft b.vireloft 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "status $status with two design files"
[ "$(printf '%s\n' "$out" | head -n 1)" = \
  "vireloft: one design file at a time, not 2 (see vireloft --help)" ] ||
  fail "two design files printed: $out"
case "$out" in *"Usage: vireloft"*) ;; *) fail "no usage after the error: $out" ;; esac
# A platform named on the command line or in the environment: the X11 one needs its display too,
# and one that does not exist is named with those that do.
for how in "-platform xcb" "QT_QPA_PLATFORM=xcb"; do
  case "$how" in
    -platform*) out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform xcb 2>&1) ;;
    *) out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1) ;;
  esac
  status=$?
  [ "$status" -eq 1 ] || fail "status $status with $how"
  [ "$out" = "vireloft: cannot open a display: set DISPLAY, or QT_QPA_PLATFORM=offscreen" ] ||
    fail "$how printed: $out"
done

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform nosuch 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "status $status with an unknown platform"
case "$out" in
  *"
"*) fail "an unknown platform printed more than one line: $out" ;;
  'vireloft: there is no platform "nosuch"; the platforms are: '*offscreen*) ;;
  *) fail "an unknown platform printed: $out" ;;
esac
echo "ok"
