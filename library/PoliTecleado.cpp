#include "PoliTecleado.h"

#include "CerosPorRedondeo.h"
#include "CotaTrabajo.h"
#include "PuenteFlint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace {

// The relative error each double operation may add to a ball, taken
// generously: the radii are a tolerance, not a proof, so doubles do.
constexpr double MargenRelativo = 1e-15;
// The work of a step of the walk, and of each pair of terms of a product
// of series in balls (a few nanoseconds), in word operations.
constexpr long long UnidadesPaso = 64, UnidadesTermino = 16;

// A truncated series in t = x - r, in balls: a centre and a radius per
// coefficient, taken product by product in intervals.
struct Serie {
    std::vector<double> centro, radio;
};

Serie Producto(const Serie &a, const Serie &b)
{
    const std::size_t largo = a.centro.size();
    Serie r{std::vector<double>(largo, 0.0), std::vector<double>(largo, 0.0)};
    for (std::size_t i = 0; i < largo; ++i) {
        if (a.centro[i] == 0 && a.radio[i] == 0)
            continue;
        for (std::size_t j = 0; i + j < largo; ++j) {
            if (b.centro[j] == 0 && b.radio[j] == 0)
                continue;
            // The range of one product of two balls, taken from its ends:
            // tighter than the product of the centres with the radii
            // around it.
            const double ia = a.centro[i] - a.radio[i], sa = a.centro[i] + a.radio[i];
            const double ib = b.centro[j] - b.radio[j], sb = b.centro[j] + b.radio[j];
            const double x1 = ia * ib, x2 = ia * sb, x3 = sa * ib, x4 = sa * sb;
            const double bajo = std::min({x1, x2, x3, x4}), alto = std::max({x1, x2, x3, x4});
            r.centro[i + j] += (bajo + alto) / 2;
            r.radio[i + j] += (alto - bajo) / 2 + MargenRelativo * (std::fabs(bajo) + std::fabs(alto));
        }
    }
    return r;
}

// The series of the typed polynomial at r, walked over its steps.
Serie Evalua(const ProgramaTecleado &programa, double r, std::size_t largo)
{
    std::vector<Serie> pila;
    for (const PasoTecleado &paso : programa.pasos) {
        if (CotaTrabajo::Pasada())
            return {};
        switch (paso.clase) {
        case PasoTecleado::Clase::Numero: {
            Serie &s = pila.emplace_back(Serie{std::vector<double>(largo, 0.0), std::vector<double>(largo, 0.0)});
            if (paso.n < 0) {
                s.centro[0] = paso.valor->ADouble();
                s.radio[0] = MargenRelativo * std::fabs(s.centro[0]);
            } else {
                const auto k = static_cast<std::size_t>(paso.n);
                s.centro[0] = programa.centro[k].ADouble();
                s.radio[0] = programa.semiancho[k].ADouble() * (1 + 4 * MargenRelativo) +
                             MargenRelativo * std::fabs(s.centro[0]);
            }
            break;
        }
        case PasoTecleado::Clase::Equis: {
            // (r + t)^n, its binomial coefficients.
            Serie &s = pila.emplace_back(Serie{std::vector<double>(largo, 0.0), std::vector<double>(largo, 0.0)});
            const int n = paso.n;
            double c = std::pow(r, n);
            for (std::size_t i = 0; i < largo && static_cast<int>(i) <= n; ++i) {
                s.centro[i] = c;
                s.radio[i] = MargenRelativo * std::fabs(c) * (n + 1);
                c = r != 0 ? c * (n - static_cast<int>(i)) / (static_cast<double>(i) + 1) / r
                           : (static_cast<int>(i) + 1 == n ? 1.0 : 0.0);
            }
            break;
        }
        case PasoTecleado::Clase::Suma: {
            Serie b = std::move(pila.back());
            pila.pop_back();
            Serie &a = pila.back();
            for (std::size_t i = 0; i < largo; ++i) {
                const double grande = std::fabs(a.centro[i]) + std::fabs(b.centro[i]);
                a.centro[i] += b.centro[i];
                a.radio[i] += b.radio[i] + MargenRelativo * grande;
            }
            CotaTrabajo::Cuenta(UnidadesPaso + static_cast<long long>(largo));
            break;
        }
        case PasoTecleado::Clase::Producto: {
            Serie b = std::move(pila.back());
            pila.pop_back();
            pila.back() = Producto(pila.back(), b);
            CotaTrabajo::Cuenta(UnidadesTermino * static_cast<long long>(largo * largo));
            break;
        }
        case PasoTecleado::Clase::Potencia: {
            Serie base = std::move(pila.back());
            Serie &s = pila.back();
            s.centro.assign(largo, 0.0);
            s.radio.assign(largo, 0.0);
            s.centro[0] = 1.0;
            for (int e = paso.n; e > 0; e >>= 1) {
                if (e & 1)
                    s = Producto(s, base);
                if (e > 1)
                    base = Producto(base, base);
                CotaTrabajo::Cuenta(2 * UnidadesTermino * static_cast<long long>(largo * largo));
            }
            break;
        }
        }
    }
    return pila.empty() ? Serie{} : std::move(pila.back());
}

} // namespace

PoliTecleado::Ptr PoliTecleado::Numero(const Racional &valor, const Racional &unidad)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Numero));
    p->m_valor = p->m_bajo = p->m_alto = valor;
    if (!unidad.EsCero()) {
        // Rounded: half a unit either way; cut: up to a unit further from 0.
        const Racional medio = unidad / Racional(2);
        p->m_bajo = valor - (valor.Signo() > 0 ? medio : unidad);
        p->m_alto = valor + (valor.Signo() > 0 ? unidad : medio);
    }
    return p;
}

PoliTecleado::Ptr PoliTecleado::Equis(int n)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Equis));
    p->m_n = n;
    return p;
}

PoliTecleado::Ptr PoliTecleado::Suma(const Ptr &a, const Ptr &b)
{
    return Ptr(new PoliTecleado(Tipo::Suma, a, b));
}

PoliTecleado::Ptr PoliTecleado::Producto(const Ptr &a, const Ptr &b)
{
    return Ptr(new PoliTecleado(Tipo::Producto, a, b));
}

PoliTecleado::Ptr PoliTecleado::Potencia(const Ptr &a, int n)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Potencia, a));
    p->m_n = n;
    return p;
}

PoliTecleado::~PoliTecleado()
{
    // A long sum is a chain as deep as it has terms: the nodes only this
    // one holds are released one after another, not each inside the last.
    std::vector<Ptr> sueltos;
    auto suelta = [&sueltos](Ptr &p) {
        if (p && p.use_count() == 1)
            sueltos.push_back(std::move(p));
        p.reset();
    };
    suelta(m_a);
    suelta(m_b);
    while (!sueltos.empty()) {
        Ptr p = std::move(sueltos.back());
        sueltos.pop_back();
        // Only this walk holds p, which was never made const.
        auto *nodo = const_cast<PoliTecleado *>(p.get());
        suelta(nodo->m_a);
        suelta(nodo->m_b);
    }
}

PoliTecleado::Ptr PoliTecleado::Derivada() const
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(*this));
    ++p->m_derivada;
    return p;
}

ProgramaTecleado PoliTecleado::Programa() const
{
    ProgramaTecleado programa;
    std::unordered_map<const PoliTecleado *, int> redondeados;
    // What is left to do, last first: a node to write out, or (paso set) a
    // step to write.
    struct Tarea {
        const PoliTecleado *nodo;
        bool esPaso = false;
        PasoTecleado paso{PasoTecleado::Clase::Suma};
    };
    std::vector<Tarea> tareas{{this}};
    std::vector<const PoliTecleado *> terminos, abiertos;
    while (!tareas.empty()) {
        const Tarea tarea = tareas.back();
        tareas.pop_back();
        if (tarea.esPaso) {
            programa.pasos.push_back(tarea.paso);
            continue;
        }
        const PoliTecleado &nodo = *tarea.nodo;
        switch (nodo.m_tipo) {
        case Tipo::Numero: {
            PasoTecleado paso{PasoTecleado::Clase::Numero, -1, &nodo.m_valor};
            if (nodo.m_bajo != nodo.m_alto) {
                const auto [it, nuevo] = redondeados.emplace(&nodo, static_cast<int>(programa.centro.size()));
                if (nuevo) {
                    programa.centro.push_back((nodo.m_bajo + nodo.m_alto) / Racional(2));
                    programa.semiancho.push_back((nodo.m_alto - nodo.m_bajo) / Racional(2));
                }
                paso.n = it->second;
            }
            programa.pasos.push_back(paso);
            break;
        }
        case Tipo::Equis:
            programa.pasos.push_back({PasoTecleado::Clase::Equis, nodo.m_n});
            break;
        case Tipo::Potencia:
            tareas.push_back({nullptr, true, {PasoTecleado::Clase::Potencia, nodo.m_n}});
            tareas.push_back({nodo.m_a.get()});
            for (int e = nodo.m_n; e > 0; e >>= 1)
                programa.productos += 2;
            break;
        case Tipo::Suma:
        case Tipo::Producto: {
            // The chain of this operation, its terms from left to right.
            terminos.clear();
            abiertos.assign(1, &nodo);
            while (!abiertos.empty()) {
                const PoliTecleado *t = abiertos.back();
                abiertos.pop_back();
                if (t->m_tipo == nodo.m_tipo) {
                    abiertos.push_back(t->m_b.get());
                    abiertos.push_back(t->m_a.get());
                } else {
                    terminos.push_back(t);
                }
            }
            const PasoTecleado paso{nodo.m_tipo == Tipo::Suma ? PasoTecleado::Clase::Suma
                                                              : PasoTecleado::Clase::Producto};
            if (nodo.m_tipo == Tipo::Producto)
                programa.productos += static_cast<long>(terminos.size()) - 1;
            // t1, t2, op, t3, op, ...: pushed last first.
            for (std::size_t i = terminos.size(); i-- > 1;) {
                tareas.push_back({nullptr, true, paso});
                tareas.push_back({terminos[i]});
            }
            tareas.push_back({terminos[0]});
            break;
        }
        }
    }
    return programa;
}

PoliTecleado::Bolas PoliTecleado::TaylorEn(const Racional &r, int n) const
{
    const int derivada = m_derivada;
    const ProgramaTecleado programa = Programa();
    CotaTrabajo::Cuenta(UnidadesPaso * static_cast<long long>(programa.pasos.size()));
    // A text with no rounded number is judged as typed.
    if (programa.centro.empty() || n <= 0 || CotaTrabajo::Pasada())
        return {};
    const Serie serie = Evalua(programa, r.ADouble(), static_cast<std::size_t>(n + derivada));
    if (serie.centro.empty())
        return {};
    Bolas bolas;
    // How many leading balls hold 0: no choice of the rounded numbers
    // makes a coefficient 0 whose ball does not. The balls are taken at the
    // double nearest r, so they bound the coefficients at r itself only
    // where that double is r (a whole number, as the required points are);
    // elsewhere the exact judgement alone decides.
    const fmpq *q = Flint(r);
    const bool puntoExacto = fmpz_is_one(fmpq_denref(q)) && fmpz_bits(fmpq_numref(q)) <= 53;
    int cotaBolas = puntoExacto ? 0 : n;
    for (int j = 0; j < n; ++j) {
        // The j-th Taylor coefficient of the derivative is (j + d)!/j!
        // times the (j + d)-th of the polynomial.
        const auto i = static_cast<std::size_t>(j + derivada);
        double factor = 1;
        for (int d = 1; d <= derivada; ++d)
            factor *= j + d;
        const double centro = serie.centro[i] * factor, radio = serie.radio[i] * factor * (1 + 1e-9);
        if (!std::isfinite(centro) || !std::isfinite(radio))
            return {};
        bolas.centro.push_back(Racional::DesdeDouble(centro));
        bolas.radio.push_back(Racional::DesdeDouble(radio));
        if (puntoExacto && cotaBolas == j && std::fabs(centro) <= radio * (1 + 1e-6))
            ++cotaBolas;
    }
    bolas.cerosPosibles = CerosPorRedondeo(programa, r, derivada, cotaBolas);
    if (CotaTrabajo::Pasada())
        return {};
    return bolas;
}
