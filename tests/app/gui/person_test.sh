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

for tool in Xvfb xdotool sqlite3; do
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
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true  # its display number is free again only then
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "person_test: $*" >&2
  if [ -n "$app_pid" ]; then
    echo "person_test: the program's visible windows:" >&2
    for w in $(xdotool search --onlyvisible --pid "$app_pid" --name '.*' 2>/dev/null); do
      echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'" >&2
    done
    echo "person_test: focus: $(xdotool getwindowfocus -f 2>/dev/null)" >&2
  fi
  exit 1
}

# Xvfb picks a free display and writes its number to the pipe; -noreset keeps it from
# resetting (and refusing connections meanwhile) whenever its last client leaves.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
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

# Starts the copy beside Fendrake.ini, with the file-size limit given (KiB) if any,
# and gives its main window the focus: with no window manager nothing has the focus
# until a window is given it, as a person's click would; Qt then hands it to each
# modal dialog it opens.
start_program() {
  local limit=${1:-unlimited}
  (cd "$work" && ulimit -f "$limit" && exec ./fendrake) >"$work/fendrake.log" 2>&1 &
  app_pid=$!
  main_window=
  for _ in $(seq 200); do
    main_window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^BRAMLOCH Fendrake$' 2>/dev/null | head -n 1) || true
    [ -n "$main_window" ] && break
    sleep 0.1
  done
  [ -n "$main_window" ] || fail "the main window did not appear: $(cat "$work/fendrake.log")"
  [ "$(xdotool getwindowname "$main_window")" = "BRAMLOCH Fendrake" ] || fail "the main window's title"
  xdotool windowfocus --sync "$main_window"
}

# The exit button by its accelerator closes the program.
exit_program() {
  xdotool windowfocus --sync "$main_window"
  xdotool key alt+x
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end"; fi
  wait "$app_pid" || fail "the program ended with status $?: $(cat "$work/fendrake.log")"
  app_pid=
}

start_program

# Password, then the check box that asks for the selection (five tabs on), then Enter.
xdotool type --delay 20 "tiger"
xdotool key --delay 50 Tab Tab Tab Tab Tab space Return

expect_focus "名前を付けて保存" "the save dialog (Qt's, in Japanese)"
xdotool type --delay 20 "$work/demo.sql"
xdotool key Return

# Designed without a caption: found by its width, 504, once it has the focus.
selection=
for _ in $(seq 200); do
  focused=$(xdotool getwindowfocus -f 2>/dev/null) || true
  if [ -n "$focused" ] && [ "$focused" != 1 ] &&
    xdotool getwindowgeometry "$focused" 2>/dev/null | grep -q "Geometry: 504x"; then
    selection=$focused
    break
  fi
  sleep 0.1
done
[ -n "$selection" ] || fail "the selection dialog did not get the focus"
[ "$(xdotool getwindowname "$selection")" = "" ] || fail "the selection dialog has a caption"
xdotool key Return

expect_focus "情報" "the completion box"
xdotool key Return

sed -E -e 's/^-- Created by .*\(with Fendrake\.exe\)\r$/-- Created by <user>(with Fendrake.exe)\r/' \
  -e 's/^-- at [0-9]{4}\/[0-9]{2}\/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r$/-- at <time>\r/' \
  "$work/demo.sql" >"$work/demo.masked.sql"
cmp "$work/demo.masked.sql" "$golden" || fail "the written script differs from $golden"
grep -q "^DBNAME=sqlite:$demo_db" "$work/Fendrake.ini" || fail "DBNAME not remembered"
grep -q "^USERNAME=DEMO" "$work/Fendrake.ini" || fail "USERNAME not remembered"

exit_program

# A large dictionary: while it is written the progress window appears, which only a
# main thread that is not stuck in the run can open.
cp "$demo_db" "$work/large.db"
sqlite3 "$work/large.db" "
  INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
    SELECT 'BIG' || i, 'USERS', 10 FROM n;
  INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000),
                   m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 10)
    SELECT 'BIG' || i, 'C' || j, j, 'NUMBER', 22, 'N' FROM n, m;"
printf '[USED]\r\nDBNAME=sqlite:%s\r\nUSERNAME=DEMO\r\n' "$work/large.db" >"$work/Fendrake.ini"
start_program
xdotool key Return
expect_focus "名前を付けて保存" "the save dialog of the large run"
xdotool type --delay 20 "$work/large.sql"
xdotool key Return
progress=
for _ in $(seq 100); do
  progress=$(xdotool search --onlyvisible --pid "$app_pid" --name '^出力中$' 2>/dev/null | head -n 1) || true
  [ -n "$progress" ] && break
  sleep 0.1
done
[ -n "$progress" ] || fail "no progress window appeared during the large run"
expect_focus "情報" "the completion box of the large run"
xdotool key Return
grep -q "CREATE TABLE BIG20000 (" "$work/large.sql" || fail "the large script is not complete"
exit_program

# A file-size limit of 8 KiB, as `ulimit -f 8` in a shell: the output error box,
# not a program killed by SIGXFSZ.
printf '[USED]\r\nDBNAME=sqlite:%s\r\nUSERNAME=DEMO\r\n' "$demo_db" >"$work/Fendrake.ini"
start_program 8
xdotool key Return
expect_focus "名前を付けて保存" "the save dialog of the limited run"
xdotool type --delay 20 "$work/limited.sql"
xdotool key Return
expect_focus "エラー" "the output error box at the file-size limit"
xdotool key Return
kill -0 "$app_pid" 2>/dev/null || fail "the program ended at the file-size limit"
[ "$(stat -c %s "$work/limited.sql")" -eq 8192 ] || fail "the limited script is not cut at the limit"
exit_program
echo "person_test: passed"
