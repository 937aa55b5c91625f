#!/usr/bin/env bash
# The desktop program used as a person uses it: a real X server (Xvfb), keys typed
# with xdotool into whatever window has the focus, the window titles read back.
#   person_test.sh PROGRAM DEMO_DB GOLDEN_SCRIPT
# A copy of the program runs beside a prepared Fendrake.ini (portable use), so the
# window opens with the service and user name filled in and the password focused.
set -euo pipefail

program=$(realpath "$1")
demo_db=$(realpath "$2")
golden=$(realpath "$3")

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "person_test: $tool is missing (scripts/setup installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "person_test: $*" >&2
  exit 1
}

# Xvfb picks a free display and writes its number to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <&3 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
exec 3<&-
export DISPLAY=":$display_number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

cp "$program" "$work/fendrake"
printf '[USED]\r\nDBNAME=sqlite:%s\r\nUSERNAME=DEMO\r\n' "$demo_db" >"$work/Fendrake.ini"

# The focused window's title, once it is the expected one; fails after 20 s.
focused_title() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
expect_focus() {
  local title=$1 what=$2
  for _ in $(seq 200); do
    if [ "$(focused_title)" = "$title" ]; then return 0; fi
    sleep 0.1
  done
  fail "$what: the focused window is titled '$(focused_title)', expected '$title'"
}

(cd "$work" && exec ./fendrake) >"$work/fendrake.log" 2>&1 &
app_pid=$!

# With no window manager nothing has the focus until a window is given it, as a
# person's click would; Qt then hands it to each modal dialog it opens.
main_window=
for _ in $(seq 200); do
  main_window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^BRAMLOCH Fendrake$' 2>/dev/null | head -n 1) || true
  [ -n "$main_window" ] && break
  sleep 0.1
done
[ -n "$main_window" ] || fail "the main window did not appear: $(cat "$work/fendrake.log")"
[ "$(xdotool getwindowname "$main_window")" = "BRAMLOCH Fendrake" ] || fail "the main window's title"
xdotool windowfocus --sync "$main_window"

# Password, then the check box that asks for the selection (five tabs on), then Enter.
xdotool type --delay 20 "tiger"
xdotool key --delay 50 Tab Tab Tab Tab Tab space Return

expect_focus "名前を付けて保存" "the save dialog (Qt's, in Japanese)"
xdotool type --delay 20 "$work/demo.sql"
xdotool key Return

expect_focus "" "the selection dialog (designed without a caption)"
selection=$(xdotool getwindowfocus)
[ "$selection" != "$main_window" ] || fail "the main window has no caption"
xdotool key Return

expect_focus "情報" "the completion box"
xdotool key Return

sed -E -e 's/^-- Created by .*\(with Fendrake\.exe\)\r$/-- Created by <user>(with Fendrake.exe)\r/' \
  -e 's/^-- at [0-9]{4}\/[0-9]{2}\/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r$/-- at <time>\r/' \
  "$work/demo.sql" >"$work/demo.masked.sql"
cmp "$work/demo.masked.sql" "$golden" || fail "the written script differs from $golden"
grep -q "^DBNAME=sqlite:$demo_db" "$work/Fendrake.ini" || fail "DBNAME not remembered"
grep -q "^USERNAME=DEMO" "$work/Fendrake.ini" || fail "USERNAME not remembered"

# The exit button by its accelerator closes the program.
xdotool windowfocus --sync "$main_window"
xdotool key alt+x
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end"; fi
wait "$app_pid" || fail "the program ended with status $?: $(cat "$work/fendrake.log")"
app_pid=
echo "person_test: passed"
