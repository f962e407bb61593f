#!/usr/bin/env bash
# Builds the whole program with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own and runs the windows' tests there: a memory
# fault or undefined behaviour in the program's code fails the test that
# meets it. Needs what scripts/setup.sh installs.
#
#   scripts/programa-sanitizado.sh          the program and a few tests that
#                                           walk every family of windows (CI)
#   scripts/programa-sanitizado.sh --todo   every test of the windows (by hand)
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
carpeta=${QUORVANE_BUILD_SANITIZADO_PROGRAMA:-$raiz/build-sanitizado-programa}
todo=0
[ "${1:-}" = "--todo" ] && todo=1

# One test per family of windows and the shared tools under them: the
# program's start and its ways out, the hub's session, an exercise, a graph
# road, the constructions, the help book (loaded when first used) and the
# modal waits.
muestra=(
  platform_tst_EsperaModal
  app_modules_tst_AyudaLibro
  app_shell_tst_Principal
  app_shell_tst_Hub
  app_analysis_tst_Raices
  app_graphroads_tst_Caminos
  app_construction_tst_Construcciones
)

cmake -S "$raiz" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_SANITIZA_PROGRAMA=ON -DQUORVANE_BENCH=OFF >/dev/null
if [ $todo -eq 1 ]; then
  cmake --build "$carpeta"
else
  # The program itself is linked too: a whole sanitized program must link.
  cmake --build "$carpeta" --target zeltrano "${muestra[@]}"
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks are left to scripts/calculo-sanitizado.sh: Qt, the font and the
# graphics libraries keep memory to the end on purpose.
# No strict_string_checks: on a real display the system's keyboard library
# (libxkbcommon-x11, as Qt connects) copies strings that are not
# nul-terminated with strndup, which the strict checks stop at start-up.
# The program's own code calls no C string routine for them to check; the
# maths', where they matter, keep them in scripts/calculo-sanitizado.sh.
# The same options start the sanitized program wherever the plain one
# starts: ASAN_OPTIONS=... UBSAN_OPTIONS=... "$carpeta/bin/zeltrano".
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=0:detect_stack_use_after_return=1
cd "$carpeta"
if [ $todo -eq 1 ]; then
  ctest --output-on-failure -j "$(nproc)" -R '_tst_'
else
  patron=$(IFS='|'; echo "^(${muestra[*]})\$")
  ctest --output-on-failure -j "$(nproc)" -R "$patron"
fi
