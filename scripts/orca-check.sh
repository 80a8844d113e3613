#!/usr/bin/env bash
# Runs the calculator with the Orca screen reader and prints what Orca would say.
#
#   scripts/orca-check.sh PROGRAM STEP...
#   scripts/orca-check.sh build/bin/zentorix-calculator "key 7" "key plus" "key 2" "key Return"
#
# Each STEP is one xdotool command (its arguments as one word list), sent 1.5 s after the one
# before. The program runs on a private Xvfb with openbox, a D-Bus session and the AT-SPI bus;
# Orca's debug log records every utterance ("SPEECH OUTPUT") before it is spoken, and a silent
# speech server stands in for speech-dispatcher, so no audio device is needed. The output is the
# steps and the utterances, in time order; the run's files stay in $ORCA_CHECK_DIR (default: a new
# temporary folder, printed last).
# Needs (Debian): xvfb openbox dbus at-spi2-core orca xdotool.
set -u
if [ $# -lt 1 ]; then
  sed -n '2,14p' "$0"
  exit 2
fi
prog=$(realpath "$1"); shift
out=${ORCA_CHECK_DIR:-$(mktemp -d)}
mkdir -p "$out"
display=113
while [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:$display
# Orca presents only an active window, and without a window manager none is.
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null' EXIT
export XDG_RUNTIME_DIR=$out/run HOME=$out/home
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/.local/share/orca"
cat > "$HOME/.local/share/orca/orca-customizations.py" <<'PY'
# A silent speech server: Orca logs each utterance before it hands it over.
import orca.speechdispatcherfactory as _factory
import orca.speechserver as _server

class _Silent(_server.SpeechServer):
    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

_silent = _Silent()
_factory.SpeechServer.getSpeechServer = staticmethod(lambda info=None: _silent)
_factory.SpeechServer.getSpeechServers = staticmethod(lambda: [_silent])
_factory.SpeechServer.shutdownActiveServers = staticmethod(lambda: None)
PY
printf '%s\n' "$@" > "$out/steps"
: > "$out/steps.log"
OUT=$out dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/bus.log" 2>&1 & bus=$!
  sleep 1
  orca --debug-file="$OUT/orca.debug" >"$OUT/orca.log" 2>&1 & orca=$!
  sleep 6
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" >"$OUT/program.log" 2>&1 & program=$!
  sleep 6
  while read -r step; do
    echo "$(date +%H:%M:%S.%N) STEP $step" >> "$OUT/steps.log"
    xdotool $step
    sleep 1.5
  done < "$OUT/steps"
  sleep 8 # Orca catches up
  kill $program $orca $bus 2>/dev/null
  wait $program 2>/dev/null
  true' "$prog" 2>/dev/null
sort "$out/steps.log" <(grep "SPEECH OUTPUT" "$out/orca.debug") | cut -c1-200
echo "orca-check: files in $out"
