#!/usr/bin/env bash
# The windows' titles on Wayland: the screenshot tool shows every window of the
# desktop program on a headless Weston, and the client's protocol log
# (WAYLAND_DEBUG) tells the title each window's toplevel was left with.
#   wayland_titles_test.sh SCREENSHOTS_TOOL
set -euo pipefail

tool=$(realpath "$1")
for needed in weston; do
  command -v "$needed" >/dev/null || { echo "wayland_titles_test: $needed is missing (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland_titles_test: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=fendrake-titles
weston --backend=headless-backend.so --shell=kiosk-shell.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston made no socket: $(cat "$work/weston.log")"

# The headless compositor has no seat, and Qt 6.4's Wayland input context then
# crashes on the first line edit it paints; a plain input method keeps it away.
unset DISPLAY
if ! WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose WAYLAND_DEBUG=client \
     "$tool" "$work/shots" 2>"$work/client.log"; then
  grep -v '^\[' "$work/client.log" >&2 || true
  fail "the screenshot tool failed on Wayland"
fi

# The title each toplevel had when it went, in the order the windows were shown.
titles=$(awk '
  match($0, /xdg_toplevel@[0-9]+\.set_title\(/) {
    id = substr($0, RSTART + 13); sub(/\..*/, "", id)
    title = substr($0, RSTART + RLENGTH); sub(/\)$/, "", title)
    if (!(id in shown)) { shown[id] = 1; order[++count] = id }
    last[id] = title
  }
  /xdg_toplevel@[0-9]+\.destroy\(\)/ {
    match($0, /xdg_toplevel@[0-9]+/); id = substr($0, RSTART + 13, RLENGTH - 13)
    if (id in shown) { print last[id]; delete shown[id] }
  }
  END { for (i = 1; i <= count; i++) if (order[i] in shown) { print last[order[i]]; delete shown[order[i]] } }
' "$work/client.log")

# The main window goes last; the selection dialog is shown once.
expected=$(printf '%s\n' '""' '"出力中"' '"名前を付けて保存"' '"Fendrake のバージョン情報"' '"BRAMLOCH Fendrake"')
if [ "$titles" != "$expected" ]; then
  fail "titles on Wayland, as windows closed:
$titles
expected:
$expected"
fi
echo "wayland_titles_test: every window's title as designed"
