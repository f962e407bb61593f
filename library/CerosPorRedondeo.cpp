#include "CerosPorRedondeo.h"

#include "CotaTrabajo.h"
#include "PuenteFlint.h"
#include "SimplexExacto.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace {

using Terminos = std::vector<std::pair<std::size_t, Racional>>;

// constante + sum of coef * offset[indice], give or take resto: one
// Taylor coefficient as the rounded numbers move.
struct Forma {
    Racional constante;
    Terminos terminos; // by index, none 0
    Racional resto;    // >= 0

    bool EsCero() const { return constante.EsCero() && terminos.empty() && resto.EsCero(); }
};
using SerieAfin = std::vector<Forma>;

// The work of a step on a number of this size: an operation on fractions
// reduces its result by a greatest common divisor, which costs about as
// much as 1,500 word operations for numbers of a few words.
long long Unidades(const Racional &a)
{
    const fmpq *q = Flint(a);
    return 1536 + 256 * static_cast<long long>(fmpz_size(fmpq_numref(q)) + fmpz_size(fmpq_denref(q)));
}

class Calculo {
public:
    Calculo(const ProgramaTecleado &programa, std::size_t largo) : m_programa(programa), m_largo(largo) {}

    // The series of the typed polynomial at r; empty once the bound on
    // the work is passed.
    SerieAfin Evalua(const Racional &r)
    {
        std::vector<SerieAfin> pila;
        for (const PasoTecleado &paso : m_programa.pasos) {
            switch (paso.clase) {
            case PasoTecleado::Clase::Numero: {
                SerieAfin &s = pila.emplace_back(m_largo);
                if (paso.n < 0) {
                    s[0].constante = *paso.valor;
                } else {
                    const auto k = static_cast<std::size_t>(paso.n);
                    s[0].constante = m_programa.centro[k];
                    s[0].terminos.emplace_back(k, Racional(1));
                }
                break;
            }
            case PasoTecleado::Clase::Equis:
                pila.push_back(Equis(r, paso.n));
                break;
            case PasoTecleado::Clase::Suma: {
                SerieAfin b = std::move(pila.back());
                pila.pop_back();
                for (std::size_t i = 0; i < m_largo; ++i)
                    Suma(pila.back()[i], std::move(b[i]));
                break;
            }
            case PasoTecleado::Clase::Producto: {
                SerieAfin b = std::move(pila.back());
                pila.pop_back();
                pila.back() = Producto(pila.back(), b);
                break;
            }
            case PasoTecleado::Clase::Potencia: {
                SerieAfin base = std::move(pila.back());
                SerieAfin &s = pila.back();
                s.assign(m_largo, Forma{});
                s[0].constante = Racional(1);
                for (int e = paso.n; e > 0; e >>= 1) {
                    if (e & 1)
                        s = Producto(s, base);
                    if (e > 1)
                        base = Producto(base, base);
                    if (Pasada())
                        return {};
                }
                break;
            }
            }
            if (Pasada())
                return {};
        }
        return pila.empty() ? SerieAfin{} : std::move(pila.back());
    }

private:
    bool Pasada()
    {
        CotaTrabajo::Cuenta(m_unidades);
        m_unidades = 0;
        return CotaTrabajo::Pasada();
    }

    // (r + t)^n: C(n, j) r^(n - j).
    SerieAfin Equis(const Racional &r, int n)
    {
        SerieAfin s(m_largo);
        fmpz_t binomial;
        fmpz_init(binomial);
        for (std::size_t j = 0; j < m_largo && static_cast<int>(j) <= n; ++j) {
            fmpq *c = Flint(s[j].constante);
            fmpq_pow_si(c, Flint(r), n - static_cast<slong>(j));
            fmpz_bin_uiui(binomial, static_cast<ulong>(n), j);
            fmpq_mul_fmpz(c, c, binomial);
            m_unidades += Unidades(s[j].constante);
        }
        fmpz_clear(binomial);
        return s;
    }

    void Suma(Forma &a, Forma &&b)
    {
        fmpq_add(Flint(a.constante), Flint(a.constante), Flint(b.constante));
        fmpq_add(Flint(a.resto), Flint(a.resto), Flint(b.resto));
        m_unidades += Unidades(a.constante) + static_cast<long long>(b.terminos.size()) * 32;
        if (b.terminos.empty())
            return;
        // Terms of numbers met later come after: most sums only append.
        const bool enOrden = a.terminos.empty() || a.terminos.back().first < b.terminos.front().first;
        a.terminos.insert(a.terminos.end(), std::make_move_iterator(b.terminos.begin()),
                          std::make_move_iterator(b.terminos.end()));
        if (!enOrden)
            Reduce(a.terminos);
    }

    // Terms by index, those of one index added, those that are 0 left out.
    void Reduce(Terminos &t)
    {
        std::stable_sort(t.begin(), t.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
        std::size_t escrito = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (escrito > 0 && t[escrito - 1].first == t[i].first) {
                fmpq_add(Flint(t[escrito - 1].second), Flint(t[escrito - 1].second), Flint(t[i].second));
                m_unidades += Unidades(t[i].second);
            } else {
                if (escrito > 0 && t[escrito - 1].second.EsCero())
                    --escrito;
                if (escrito != i)
                    t[escrito] = std::move(t[i]);
                ++escrito;
            }
        }
        if (escrito > 0 && t[escrito - 1].second.EsCero())
            --escrito;
        t.resize(escrito);
    }

    // The most the offsets move the form: sum of |coef| times half the
    // number's range, and the rest.
    Racional Alcance(const Forma &f)
    {
        Racional alcance = f.resto;
        Racional termino;
        for (const auto &[k, c] : f.terminos) {
            fmpq_abs(Flint(termino), Flint(c));
            fmpq_addmul(Flint(alcance), Flint(termino), Flint(m_programa.semiancho[k]));
            m_unidades += Unidades(termino);
        }
        return alcance;
    }

    // Affine arithmetic: (a0 + A + ea)(b0 + B + eb) = a0 b0 + a0 B + b0 A,
    // give or take (|A| + ea)(|B| + eb) + |a0| eb + |b0| ea.
    SerieAfin Producto(const SerieAfin &a, const SerieAfin &b)
    {
        std::vector<Racional> alcanceA(m_largo), alcanceB(m_largo);
        std::vector<bool> ceroA(m_largo), ceroB(m_largo);
        for (std::size_t i = 0; i < m_largo; ++i) {
            ceroA[i] = a[i].EsCero();
            ceroB[i] = b[i].EsCero();
            if (!ceroA[i])
                alcanceA[i] = Alcance(a[i]);
            if (!ceroB[i])
                alcanceB[i] = Alcance(b[i]);
        }
        SerieAfin c(m_largo);
        Racional x, absA, absB;
        for (std::size_t i = 0; i < m_largo; ++i) {
            if (ceroA[i])
                continue;
            fmpq_abs(Flint(absA), Flint(a[i].constante));
            for (std::size_t j = 0; i + j < m_largo; ++j) {
                if (ceroB[j])
                    continue;
                Forma &f = c[i + j];
                const Racional &a0 = a[i].constante, &b0 = b[j].constante;
                fmpq_addmul(Flint(f.constante), Flint(a0), Flint(b0));
                long long unidades = Unidades(a0) + Unidades(b0);
                if (!b0.EsCero())
                    for (const auto &[k, coef] : a[i].terminos) {
                        fmpq_mul(Flint(f.terminos.emplace_back(k, Racional()).second), Flint(coef), Flint(b0));
                        unidades += Unidades(coef) + Unidades(b0);
                    }
                if (!a0.EsCero())
                    for (const auto &[k, coef] : b[j].terminos) {
                        fmpq_mul(Flint(f.terminos.emplace_back(k, Racional()).second), Flint(coef), Flint(a0));
                        unidades += Unidades(coef) + Unidades(a0);
                    }
                if (!alcanceA[i].EsCero() && !alcanceB[j].EsCero())
                    fmpq_addmul(Flint(f.resto), Flint(alcanceA[i]), Flint(alcanceB[j]));
                if (!b[j].resto.EsCero())
                    fmpq_addmul(Flint(f.resto), Flint(absA), Flint(b[j].resto));
                if (!a[i].resto.EsCero()) {
                    fmpq_abs(Flint(absB), Flint(b0));
                    fmpq_addmul(Flint(f.resto), Flint(absB), Flint(a[i].resto));
                }
                m_unidades += unidades;
            }
            // A product of long series with many numbers is itself long.
            if (Pasada())
                return c;
        }
        for (Forma &f : c)
            Reduce(f.terminos);
        return c;
    }

    const ProgramaTecleado &m_programa;
    std::size_t m_largo;
    long long m_unidades = 0;
};

// The work of the reduction of a system of these many rows and columns
// whose entries have up to bits bits (FLINT's fraction-free elimination).
long long UnidadesReduccion(long long filas, long long columnas, long long bits)
{
    return 64 * filas * filas * columnas * (1 + bits / 64);
}

// The unknowns of the first m rows: each number's column over them,
// scaled so that it starts with 1. Numbers whose columns agree so move the
// rows along one line, and are one unknown whose range is the sum of
// theirs (every range is centred). Those that move the rows most come
// first: the equations are then solved for them, and the others start at
// the middle of their ranges with the fewest corrections.
struct Incognitas {
    std::vector<Racional> ancho;            // each unknown within -ancho to ancho
    std::vector<SimplexExacto::Fila> filas; // each row's unknowns and coefficients
};

Incognitas Une(const SerieAfin &serie, const ProgramaTecleado &programa, int derivada, int m)
{
    std::map<std::size_t, Terminos> columnas;
    for (int j = 0; j < m; ++j)
        for (const auto &[k, c] : serie[static_cast<std::size_t>(derivada + j)].terminos)
            columnas[k].emplace_back(static_cast<std::size_t>(j), c);
    std::map<Terminos, Racional> unidas;
    long long unidades = 0;
    for (auto &[k, columna] : columnas) {
        const Racional primero = columna.front().second;
        for (auto &entrada : columna) {
            fmpq_div(Flint(entrada.second), Flint(entrada.second), Flint(primero));
            unidades += Unidades(entrada.second);
        }
        Racional &ancho = unidas[columna];
        ancho = ancho + programa.semiancho[k] * primero.Abs();
    }
    CotaTrabajo::Cuenta(unidades);
    std::vector<std::pair<Racional, const std::pair<const Terminos, Racional> *>> orden;
    for (const auto &unida : unidas) {
        Racional alcance;
        for (const auto &entrada : unida.first)
            alcance = std::max(alcance, entrada.second.Abs());
        orden.emplace_back(alcance * unida.second, &unida);
    }
    std::stable_sort(orden.begin(), orden.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    Incognitas incognitas{{}, std::vector<SimplexExacto::Fila>(static_cast<std::size_t>(m))};
    for (const auto &[alcance, unida] : orden) {
        for (const auto &[j, c] : unida->first)
            incognitas.filas[j].emplace_back(incognitas.ancho.size(), c);
        incognitas.ancho.push_back(unida->second);
    }
    return incognitas;
}

// Whether one choice of the offsets makes the first m coefficients of the
// derivative (those from the derivada-th on) vanish together, each within
// the bound on its rest.
bool Factible(const SerieAfin &serie, const ProgramaTecleado &programa, int derivada, int m)
{
    const auto [ancho, filas] = Une(serie, programa, derivada, m);
    const auto n = static_cast<slong>(ancho.size());
    // The rows with no rest are equations: solved first, exactly, for as
    // many unknowns as they fix, so that the simplex works only on the
    // unknowns they leave free (few where many zeros are asked).
    std::vector<int> ecuaciones, inecuaciones;
    slong bits = 1;
    for (int j = 0; j < m; ++j) {
        const Forma &f = serie[static_cast<std::size_t>(derivada + j)];
        (f.resto.EsCero() ? ecuaciones : inecuaciones).push_back(j);
        bits = std::max(bits, static_cast<slong>(fmpq_height_bits(Flint(f.constante))));
        for (const auto &[v, c] : filas[static_cast<std::size_t>(j)])
            bits = std::max(bits, static_cast<slong>(fmpq_height_bits(Flint(c))));
    }
    const auto e = static_cast<slong>(ecuaciones.size());
    const long long reduccion = UnidadesReduccion(e, n + 1, bits);
    if (CotaTrabajo::Pasaria(reduccion)) {
        CotaTrabajo::Cuenta(reduccion);
        return false;
    }
    CotaTrabajo::Cuenta(reduccion);
    fmpq_mat_t sistema;
    fmpq_mat_init(sistema, e, n + 1);
    for (slong i = 0; i < e; ++i) {
        const auto j = static_cast<std::size_t>(ecuaciones[static_cast<std::size_t>(i)]);
        for (const auto &[v, c] : filas[j])
            fmpq_set(fmpq_mat_entry(sistema, i, static_cast<slong>(v)), Flint(c));
        fmpq_neg(fmpq_mat_entry(sistema, i, n), Flint(serie[static_cast<std::size_t>(derivada) + j].constante));
    }
    const slong rango = fmpq_mat_rref(sistema, sistema);
    // Each equation fixes its pivot: y[p] = rhs - sum of the free ones.
    std::vector<slong> pivote(static_cast<std::size_t>(rango));
    std::vector<long> libre(static_cast<std::size_t>(n), -1);
    bool posible = true;
    for (slong i = 0; i < rango; ++i) {
        slong p = 0;
        while (fmpq_is_zero(fmpq_mat_entry(sistema, i, p)))
            ++p;
        pivote[static_cast<std::size_t>(i)] = p;
        posible = posible && p < n;
    }
    SimplexExacto simplex;
    if (posible) {
        std::vector<bool> esPivote(static_cast<std::size_t>(n), false);
        for (slong p : pivote)
            esPivote[static_cast<std::size_t>(p)] = true;
        for (slong v = 0; v < n; ++v)
            if (!esPivote[static_cast<std::size_t>(v)])
                libre[static_cast<std::size_t>(v)] =
                    static_cast<long>(simplex.Variable(-ancho[static_cast<std::size_t>(v)], ancho[static_cast<std::size_t>(v)]));
        // A fixed unknown keeps within its range.
        std::vector<SimplexExacto::Fila> sustitucion(static_cast<std::size_t>(rango));
        std::vector<Racional> fijo(static_cast<std::size_t>(rango));
        for (slong i = 0; i < rango; ++i) {
            auto &fila = sustitucion[static_cast<std::size_t>(i)];
            for (slong v = 0; v < n; ++v)
                if (libre[static_cast<std::size_t>(v)] >= 0 && !fmpq_is_zero(fmpq_mat_entry(sistema, i, v))) {
                    fila.emplace_back(static_cast<std::size_t>(libre[static_cast<std::size_t>(v)]), Racional());
                    fmpq_set(Flint(fila.back().second), fmpq_mat_entry(sistema, i, v));
                }
            fmpq_set(Flint(fijo[static_cast<std::size_t>(i)]), fmpq_mat_entry(sistema, i, n));
            const Racional &a = ancho[static_cast<std::size_t>(pivote[static_cast<std::size_t>(i)])];
            const Racional &rhs = fijo[static_cast<std::size_t>(i)];
            simplex.Restriccion(fila, rhs - a, rhs + a);
        }
        // Each row with a rest, the fixed unknowns replaced.
        std::vector<long> filaDePivote(static_cast<std::size_t>(n), -1);
        for (slong i = 0; i < rango; ++i)
            filaDePivote[static_cast<std::size_t>(pivote[static_cast<std::size_t>(i)])] = static_cast<long>(i);
        for (int j : inecuaciones) {
            const Forma &f = serie[static_cast<std::size_t>(derivada + j)];
            std::map<std::size_t, Racional> fila;
            Racional constante = f.constante;
            for (const auto &[v, c] : filas[static_cast<std::size_t>(j)]) {
                const long i = filaDePivote[v];
                if (i < 0) {
                    Racional &x = fila[static_cast<std::size_t>(libre[v])];
                    x = x + c;
                    continue;
                }
                constante = constante + c * fijo[static_cast<std::size_t>(i)];
                for (const auto &[w, d] : sustitucion[static_cast<std::size_t>(i)]) {
                    Racional &x = fila[w];
                    x = x - c * d;
                }
            }
            simplex.Restriccion(SimplexExacto::Fila(fila.begin(), fila.end()), -f.resto - constante, f.resto - constante);
        }
    }
    fmpq_mat_clear(sistema);
    return posible && simplex.Factible();
}

} // namespace

int CerosPorRedondeo(const ProgramaTecleado &programa, const Racional &r, int derivada, int tope)
{
    if (tope <= 0 || programa.centro.empty())
        return 0;
    // The judgement has a share of the bound of its own: past it, the
    // count proven so far stands (fewer zeros explained by rounding, so
    // never a wrong answer let through).
    CotaTrabajo propia(TrabajoMaximoRedondeo);
    Calculo calculo(programa, static_cast<std::size_t>(derivada + tope));
    const SerieAfin serie = calculo.Evalua(r);
    if (serie.empty())
        return 0;
    // Feasible for m, so for fewer: the largest m, by steps that double
    // from the last feasible one, then halving the gap.
    int hecho = 0, fallido = tope + 1, salto = 1;
    while (hecho + 1 < fallido) {
        const int m = fallido > tope ? std::min(hecho + salto, tope) : (hecho + fallido) / 2;
        const bool factible = Factible(serie, programa, derivada, m);
        if (CotaTrabajo::Pasada())
            break;
        if (factible) {
            hecho = m;
            salto *= 2;
        } else {
            fallido = m;
        }
    }
    return hecho;
}
