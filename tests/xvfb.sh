# Sourced by the test scripts that need a real X server.
# start_xvfb DIR: starts Xvfb on a display of its own (Xvfb picks a free one itself, so tests
# beside it and other X servers do not matter), waits until it takes connections and exports
# DISPLAY. Its pid is in xvfb_pid; its log and display number are kept in DIR.
start_xvfb() {
  local scratch=$1
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Xvfb writes the display number once it takes connections.
  for _ in $(seq 1200); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  [ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$scratch/display")"
}
