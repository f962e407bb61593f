#!/usr/bin/env python3
"""Circles between the program's files, of includes and of calls, and calls
up the layers.

An include circle: headers that reach each other through #include. A call
circle: source files whose functions reach each other; a call from a.cpp to
a function defined in b.cpp is an edge a -> b, read from the object files
(what a.o needs that b.o defines). Each circle is printed as one strongly
connected set of files. A call up: a file that calls into a higher layer
(CAPAS), or a window folder that calls into another (only the shell, which
registers the others' windows, may). The status is 1 when there is either,
and when a source file has no object file in BUILD_TREE: a graph read from
a build that is missing, partial or elsewhere would find no circle at all.

    circulos.py SOURCE_TREE BUILD_TREE [FOLDER ...]

FOLDER (default: app library controls platform) limits both graphs to the
files under those folders of SOURCE_TREE.
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def componentes(grafo):
    """Strongly connected sets of more than one node (Tarjan, iterative)."""
    indice, bajo, en_pila, pila, salida = {}, {}, set(), [], []
    contador = [0]
    for raiz in sorted(grafo):
        if raiz in indice:
            continue
        trabajo = [(raiz, iter(sorted(grafo[raiz])))]
        indice[raiz] = bajo[raiz] = contador[0]
        contador[0] += 1
        pila.append(raiz)
        en_pila.add(raiz)
        while trabajo:
            nodo, hijos = trabajo[-1]
            avanzo = False
            for h in hijos:
                if h not in grafo:
                    continue
                if h not in indice:
                    indice[h] = bajo[h] = contador[0]
                    contador[0] += 1
                    pila.append(h)
                    en_pila.add(h)
                    trabajo.append((h, iter(sorted(grafo[h]))))
                    avanzo = True
                    break
                if h in en_pila:
                    bajo[nodo] = min(bajo[nodo], indice[h])
            if avanzo:
                continue
            trabajo.pop()
            if trabajo:
                padre = trabajo[-1][0]
                bajo[padre] = min(bajo[padre], bajo[nodo])
            if bajo[nodo] == indice[nodo]:
                grupo = []
                while True:
                    x = pila.pop()
                    en_pila.discard(x)
                    grupo.append(x)
                    if x == nodo:
                        break
                if len(grupo) > 1 or nodo in grafo[nodo]:
                    salida.append(sorted(grupo))
    return salida


def archivos(raiz, carpetas, extensiones):
    for carpeta in carpetas:
        for base, _, nombres in os.walk(os.path.join(raiz, carpeta)):
            for n in nombres:
                if n.endswith(extensiones):
                    yield os.path.relpath(os.path.join(base, n), raiz)


def grafo_includes(raiz, carpetas):
    cabeceras = list(archivos(raiz, carpetas, ('.h',)))
    por_nombre = defaultdict(list)
    for h in cabeceras:
        por_nombre[os.path.basename(h)].append(h)
    grafo = {}
    for h in cabeceras:
        with open(os.path.join(raiz, h), encoding='utf-8', errors='replace') as f:
            texto = f.read()
        destinos = set()
        for inc in INCLUDE.findall(texto):
            candidatos = por_nombre.get(os.path.basename(inc), [])
            # The same folder first, as the compiler looks.
            propios = [c for c in candidatos if os.path.dirname(c) == os.path.dirname(h)]
            destinos.update(propios or candidatos[:1])
        grafo[h] = destinos
    return grafo


def simbolos(objeto):
    salida = subprocess.run(['nm', '-C', '--defined-only', objeto],
                            capture_output=True, text=True).stdout
    definidos = set()
    for linea in salida.splitlines():
        partes = linea.split(' ', 2)
        # Functions and data of the file's own, not inline copies (W/V) or
        # template instances every user of a header emits.
        if len(partes) == 3 and partes[1] in ('T', 'D', 'B', 'R'):
            definidos.add(partes[2])
    salida = subprocess.run(['nm', '-C', '--undefined-only', objeto],
                            capture_output=True, text=True).stdout
    usados = {l.split(' U ', 1)[1] for l in salida.splitlines() if ' U ' in l}
    return definidos, usados


def grafo_llamadas(raiz, construccion, carpetas):
    fuentes = set(archivos(raiz, carpetas, ('.cpp',)))
    objetos = {}
    for base, _, nombres in os.walk(construccion):
        for n in nombres:
            if not n.endswith('.cpp.o'):
                continue
            # build/app/CMakeFiles/<target>.dir/<path under the target's folder>.cpp.o
            ruta = os.path.join(base, n)
            partes = ruta.split(os.sep)
            if 'CMakeFiles' not in partes:
                continue
            i = partes.index('CMakeFiles')
            carpeta = os.path.relpath(os.sep.join(partes[:i]), construccion)
            resto = os.sep.join(partes[i + 2:])[:-len('.o')]
            fuente = os.path.normpath(os.path.join(carpeta, resto))
            if fuente in fuentes and 'autogen' not in ruta:
                objetos[fuente] = ruta
    sin_objeto = sorted(fuentes - objetos.keys())
    definicion, necesidades = {}, {}
    for fuente, objeto in objetos.items():
        definidos, usados = simbolos(objeto)
        necesidades[fuente] = usados
        for s in definidos:
            definicion.setdefault(s, fuente)
    grafo = {}
    for fuente, usados in necesidades.items():
        grafo[fuente] = {definicion[s] for s in usados if s in definicion and definicion[s] != fuente}
    return grafo, sin_objeto


# Layers, lowest first: a file may call its own layer's files and lower ones.
# The window folders share a layer but do not call each other; the shell,
# which wires them together, stands above them.
CAPAS = [
    ('library', 0), ('platform/runtime', 0),
    ('app/calculus', 1), ('controls', 1), ('platform', 1),
    ('app/modules', 2), ('app/windowcore', 3),
    ('app/analysis', 4), ('app/graphroads', 4), ('app/construction', 4),
    ('app/shell', 5), ('app', 6),
]


def capa(archivo):
    for prefijo, rango in CAPAS:
        if archivo.startswith(prefijo + '/'):
            return prefijo, rango
    return None, None


def llamadas_hacia_arriba(grafo):
    salida = []
    for a, destinos in sorted(grafo.items()):
        carpeta_a, rango_a = capa(a)
        for b in sorted(destinos):
            carpeta_b, rango_b = capa(b)
            if rango_a is None or rango_b is None:
                continue
            if rango_b > rango_a or (rango_b == rango_a == 4 and carpeta_a != carpeta_b):
                salida.append((a, b))
    return salida


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    raiz, construccion = sys.argv[1], sys.argv[2]
    carpetas = sys.argv[3:] or ['app', 'library', 'controls', 'platform']
    hay = False
    llamadas, sin_objeto = grafo_llamadas(raiz, construccion, carpetas)
    if sin_objeto:
        hay = True
        print(f'the call graph holds {len(llamadas)} of the {len(llamadas) + len(sin_objeto)} source files; '
              f'no object file in {construccion} for:')
        for f in sin_objeto[:20]:
            print('   ', f)
        if len(sin_objeto) > 20:
            print(f'    ... and {len(sin_objeto) - 20} more')
    for nombre, grafo in (('includes', grafo_includes(raiz, carpetas)), ('calls', llamadas)):
        for grupo in componentes(grafo):
            hay = True
            print(f'circle of {nombre} ({len(grupo)} files):')
            for g in grupo:
                print('   ', g)
    for a, b in llamadas_hacia_arriba(llamadas):
        hay = True
        print(f'call up the layers: {a} -> {b}')
    return 1 if hay else 0


if __name__ == '__main__':
    sys.exit(main())
