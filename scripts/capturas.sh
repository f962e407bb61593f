#!/usr/bin/env bash
# Makes the README's screenshots from the program itself: builds zeltrano if
# needed, runs it on a private X server (Xvfb, 1280x800, with openbox so the
# windows have frames), drives it with xdotool as a student would and saves
#   docs/imagenes/inicio.png               the hub with the polynomial window
#   docs/imagenes/ejercicio-y-grafica.png  the monotonicity exercise beside its graph
#   docs/imagenes/construccion.png         the roots construction with a typed p(x)
# Usage: scripts/capturas.sh [FOLDER]   (docs/imagenes by default)
set -euo pipefail

# setup.sh installs what the build needs (Xvfb and xdotool among them); the
# screenshots also need a window manager and ImageMagick.
export QUORVANE_PAQUETES_EXTRA="${QUORVANE_PAQUETES_EXTRA:-} openbox imagemagick"
# shellcheck source=setup.sh
source "$(dirname "$0")/setup.sh"
cmake --build "$QUORVANE_BUILD" --target zeltrano

destino=${1:-$QUORVANE_ROOT/docs/imagenes}
mkdir -p "$destino"
trabajo=$(mktemp -d)
programa="" wm="" xvfb=""

termina() {
  for p in $programa $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$trabajo"
}
trap termina EXIT

falla() {
  echo "capturas: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$QUORVANE_BUILD/capturas-fallo.png" 2>/dev/null &&
    echo "capturas: the screen as it was: $QUORVANE_BUILD/capturas-fallo.png" >&2
  exit 1
}

# ------------------------------------------------------------ the X server
pantalla=""
for n in $(seq 80 99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then pantalla=$n; break; fi
done
[ -n "$pantalla" ] || falla "no free X display between :80 and :99"
Xvfb ":$pantalla" -screen 0 1280x800x24 -nolisten tcp >"$trabajo/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$pantalla" ] && break; sleep 0.2; done
[ -e "/tmp/.X11-unix/X$pantalla" ] || falla "Xvfb did not start: $(cat "$trabajo/xvfb.log")"
export DISPLAY=":$pantalla"
openbox >"$trabajo/openbox.log" 2>&1 &
wm=$!
sleep 1

# A fresh home and the C locale: no settings of this machine's user, and "."
# as the decimal separator the typed answers use.
mkdir -m 700 "$trabajo/home" "$trabajo/runtime"
HOME="$trabajo/home" XDG_RUNTIME_DIR="$trabajo/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
  "$QUORVANE_BUILD/bin/zeltrano" >"$trabajo/zeltrano.log" 2>&1 &
programa=$!

# ------------------------------------------------------------ waiting
# Waits until the main window's caption matches the pattern.
espera_titulo() {
  local titulo=""
  for _ in $(seq 150); do
    kill -0 "$programa" 2>/dev/null || falla "zeltrano ended: $(tail -5 "$trabajo/zeltrano.log")"
    titulo=$(xdotool getwindowname "$principal" 2>/dev/null || true)
    [[ $titulo =~ $1 ]] && return 0
    sleep 0.2
  done
  falla "waited 30 s for the caption \"$1\"; it reads \"$titulo\""
}

# Waits for a message window whose caption matches the pattern, lets it
# paint, and prints its id.
espera_mensaje() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1) ||
    falla "waited 30 s for a message \"$1\"; captions up: $(titulos)"
  sleep 0.7
  echo "$id"
}

# Closes the message window (its "Cerrar" button has the focus) and waits
# until it is gone.
cierra_mensaje() {
  local id
  id=$(espera_mensaje "$1")
  xdotool key space
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || { sleep 0.3; return 0; }
    sleep 0.2
  done
  falla "the message \"$1\" did not close"
}

titulos() {
  for w in $(xdotool search --onlyvisible --classname zeltrano 2>/dev/null); do
    printf '"%s" ' "$(xdotool getwindowname "$w")"
  done
}

# Clicks a point of the main window, in its own coordinates (below the frame).
clic() {
  xdotool mousemove --window "$principal" "$1" "$2" click 1
  sleep 0.3
}

# Types a polynomial: "^" opens an exponent (the up arrow), "_" closes it.
teclea_poli() {
  local texto=$1 c
  for ((i = 0; i < ${#texto}; i++)); do
    c=${texto:i:1}
    case $c in
      ^) xdotool key Up ;;
      _) xdotool key Down ;;
      *) xdotool type -- "$c" ;;
    esac
  done
}

teclea() { xdotool type --delay 30 -- "$1"; }

# Saves the whole screen, the mouse out of the way, as a small 8-bit PNG
# without a date, so that an unchanged screen gives the same file.
captura() {
  xdotool mousemove 1279 799
  sleep 1
  import -window root "$trabajo/pantalla.png"
  convert "$trabajo/pantalla.png" -strip -dither None -colors 256 "PNG8:$destino/$1"
  echo "capturas: $destino/$1 ($(stat -c %s "$destino/$1") bytes)"
}

# ------------------------------------------------------------ start
# The cover shows over the main window; the main window is the larger one.
timeout 60 xdotool search --sync --onlyvisible --classname zeltrano >/dev/null ||
  falla "no window of zeltrano within 60 s: $(tail -5 "$trabajo/zeltrano.log")"
sleep 3
principal="" mayor=0
for w in $(xdotool search --onlyvisible --classname zeltrano); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  if [ $((WIDTH * HEIGHT)) -gt "$mayor" ]; then mayor=$((WIDTH * HEIGHT)) principal=$w; fi
done
[ -n "$principal" ] || falla "no main window"
# The whole screen below openbox's title bar.
xdotool windowsize "$principal" 1278 778
sleep 0.5
# The cover's "Cancelar" has the focus.
xdotool key space
sleep 1

# ------------------------------------------------------------ the hub
xdotool key alt+i i # Inicio > Iniciar sesión en Quorvane
espera_titulo 'Proponer una sesión'
sleep 0.5
xdotool key alt+t u # Trabajar con un polinomio propuesto > El usuario propone un polinomio
espera_titulo 'Se propone un polinomio'
sleep 0.5
teclea_poli 'x^3_-3x'
xdotool key Return
sleep 1.5
captura inicio.png
xdotool key space # Continuar
espera_titulo 'Proponer una sesión'
sleep 0.5

# ------------------------------------------------------------ an exercise
xdotool key alt+g Return # Graficar un polinomio > El usuario construye la gráfica
espera_titulo 'Construye gráfica'
sleep 0.5
clic 43 271 # Raíces
espera_titulo 'Calcular las Raíces Reales'
sleep 0.5
teclea 3
xdotool key Return
cierra_mensaje '¡Muy bien!'
espera_titulo 'Calculando las Raíces Reales'
for raiz in -1.7320508 0 1.7320508; do
  teclea "$raiz"
  xdotool key Return
  cierra_mensaje '¡Muy bien!'
done
clic 255 391 # Terminar
cierra_mensaje '¡Muy bien!'
espera_titulo 'Construye gráfica'
sleep 0.5

clic 43 511 # Monotonía
espera_titulo 'monotonía'
sleep 0.5
# Each interval: its ends, its kind, "Listo".
intervalo() {
  clic 186 331
  teclea "$1"
  xdotool key Tab
  teclea "$2"
  clic 30 "$3"
}
intervalo -i -1 358 # creciente
clic 78 465
cierra_mensaje '¡Muy bien!'
intervalo -1 1 384 # decreciente
clic 78 465
cierra_mensaje '¡Muy bien!'
# The last interval is typed but not yet given.
intervalo 1 i 358
captura ejercicio-y-grafica.png
clic 431 465 # Cancelar
espera_titulo 'Construye gráfica'
sleep 0.5

# ------------------------------------------------------------ a construction
clic 276 127 # the hub's Salida
xdotool key i # Regresar a Inicio
espera_titulo '^Quorvane$'
sleep 0.5
xdotool key alt+i i
espera_titulo 'Proponer una sesión'
sleep 0.5
clic 72 127 # Problemas inversos
xdotool key c # Construir un polinomio con base en sus características
espera_titulo 'Te doy conceptos'
sleep 0.5
clic 32 263 # Raíces
espera_titulo 'Concepto Raíces Reales'
sleep 0.5
# The roots asked are drawn at random, as red rings on the axis at whole
# numbers from -9 to 9: read them off the graph and propose their product.
import -window "$principal" "$trabajo/pedidas.png"
raices=()
for k in $(seq -9 9); do
  x=$(( 893 + (k * 3775 + (k < 0 ? -50 : 50)) / 100 ))
  rojos=$(convert "$trabajo/pedidas.png" -crop "13x13+$((x - 6))+340" +repage txt:- | grep -c '#800000' || true)
  [ "$rojos" -ge 8 ] && raices+=("$k")
done
[ ${#raices[@]} -gt 0 ] || falla "no asked root found on the graph"
# x goes first. A root asked twice shows one ring: if the product is refused,
# the second try raises the last factor to make the degree 6, the most asked.
producto() {
  local texto="" k ultimo=${raices[-1]} factor
  for k in "${raices[@]}"; do
    if [ "$k" -eq 0 ]; then factor=x; elif [ "$k" -lt 0 ]; then factor="(x+$((-k)))"; else factor="(x-$k)"; fi
    [ "$k" -eq "$ultimo" ] && [ "$1" -gt 1 ] && factor="$factor^$1_"
    if [ "$k" -eq 0 ]; then texto=$factor$texto; else texto+=$factor; fi
  done
  echo "$texto"
}
echo "capturas: roots asked ${raices[*]}"
clic 277 256
teclea_poli "$(producto 1)"
clic 137 297 # Listo
veredicto=$(espera_mensaje 'Quorvane: (Error|¡Muy bien!)')
if [[ $(xdotool getwindowname "$veredicto") == *Error* ]]; then
  cierra_mensaje 'Quorvane: Error'
  clic 277 256
  xdotool key ctrl+End
  xdotool key --repeat 80 BackSpace
  teclea_poli "$(producto $((7 - ${#raices[@]})))"
  clic 137 297
  espera_mensaje '¡Muy bien!' >/dev/null
fi
captura construccion.png

echo "capturas: done"
