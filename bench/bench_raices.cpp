// Time of the function record (P, P', P'' and all their real roots with
// multiplicity, decided exactly), and of its part for P alone, next to
// GSL's solver for the complex roots of P alone, to the plain certified
// route on P alone (FLINT's square-free decomposition and Arb's certified
// complex roots at 53 bits), and to the exact roots of P, P' and P'' by
// Arb alone, on the same polynomials: classroom products of degree 1 to 15
// in bands (roots at least 0.05 apart, or crowded in pairs 0.001 to 0.02
// apart) and of degree 30 and 100, and random integer polynomials of
// degree 2 to 8, 30 and 100. At the end a table gives, per band, the CPU
// time per polynomial of each and the record's ratios (medians when run
// with --benchmark_repetitions; --benchmark_enable_random_interleaving=true
// interleaves the repetitions, which a busy machine needs).
#include "CollFuncPolin.h"
#include "PuenteFlint.h"
#include "RaicesExactas.h"
#include "TiemposPorNombre.h"
#include "../tests/library/PolinomiosAula.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <benchmark/benchmark.h>
#include <flint/fmpz_poly_factor.h>
#include <gsl/gsl_poly.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Clase {
    Aula,     // a classroom product, roots at least 0.05 apart
    Apinada,  // a classroom product with roots in pairs 0.001 to 0.02 apart
    Enteros,  // random integer coefficients
};

struct Banda {
    const char *nombre;
    int gradoMin, gradoMax;
    Clase clase;
    int cuantos; // polynomials in the band
};

const Banda kBandas[] = {
    {"aula 1-3", 1, 3, Clase::Aula, 120},         {"aula 4-6", 4, 6, Clase::Aula, 120},
    {"aula 7-9", 7, 9, Clase::Aula, 120},         {"aula 10-12", 10, 12, Clase::Aula, 120},
    {"aula 13-15", 13, 15, Clase::Aula, 120},     {"apinadas 4-9", 4, 9, Clase::Apinada, 120},
    {"apinadas 10-15", 10, 15, Clase::Apinada, 120}, {"enteros 2-8", 2, 8, Clase::Enteros, 120},
    {"aula 30", 30, 30, Clase::Aula, 20},         {"aula 100", 100, 100, Clase::Aula, 10},
    {"enteros 30", 30, 30, Clase::Enteros, 20},   {"enteros 100", 100, 100, Clase::Enteros, 10},
};

PoliExacto DeEnteros(std::mt19937 &azar, int grado)
{
    std::vector<Racional> c(static_cast<std::size_t>(grado) + 1);
    for (Racional &v : c)
        v = Racional(static_cast<long>(azar() % 19) - 9);
    while (c.back().EsCero())
        c.back() = Racional(static_cast<long>(azar() % 19) - 9);
    return PoliExacto::DesdeCoeficientes(c);
}

std::vector<PoliExacto> Polinomios(const Banda &b)
{
    std::mt19937 azar(20261210u + static_cast<unsigned>(b.gradoMin * 31 + static_cast<int>(b.clase == Clase::Enteros) +
                                                        2 * static_cast<int>(b.clase == Clase::Apinada)));
    std::vector<PoliExacto> lista;
    for (int i = 0; i < b.cuantos; ++i) {
        const int grado = b.gradoMin + i % (b.gradoMax - b.gradoMin + 1);
        switch (b.clase) {
        case Clase::Aula: lista.push_back(ExactoAula(SorteaAula(azar, grado, 0.05))); break;
        case Clase::Apinada: lista.push_back(ExactoAula(SorteaApinada(azar, grado))); break;
        case Clase::Enteros: lista.push_back(DeEnteros(azar, grado)); break;
        }
    }
    return lista;
}

void MideRegistro(benchmark::State &estado, const Banda &b)
{
    std::vector<PoliPtr> lista;
    for (const PoliExacto &e : Polinomios(b))
        lista.push_back(Collpolinomio::DesdeExacto(e));
    double peor = 0;
    for (auto _ : estado) {
        for (const PoliPtr &p : lista) {
            const auto inicio = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(RegistroDe(p)->raices().size());
            peor = std::max(peor, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - inicio).count());
        }
    }
    estado.counters["peor_us"] = peor;
    estado.SetItemsProcessed(estado.iterations() * b.cuantos);
}

// The record's part for P alone (its roots, and the search in doubles that
// then serves P' and P''): beside the plain certified route on P alone, it
// tells per band which way the record's P is cheaper.
void MideRegistroP(benchmark::State &estado, const Banda &b)
{
    std::vector<PoliPtr> lista;
    for (const PoliExacto &e : Polinomios(b))
        lista.push_back(Collpolinomio::DesdeExacto(e));
    for (auto _ : estado) {
        for (const PoliPtr &p : lista) {
            auto f = CollFuncPolin::Nuevo();
            f->Precis(6);
            f->Polin(p);
            f->CalculaRaices(0);
            benchmark::DoNotOptimize(f->raices().size());
        }
    }
    estado.SetItemsProcessed(estado.iterations() * b.cuantos);
}

void MideGslP(benchmark::State &estado, const Banda &b)
{
    std::vector<std::vector<double>> lista;
    for (const PoliExacto &e : Polinomios(b))
        lista.push_back(e.Doubles());
    std::vector<double> z(2 * 101);
    for (auto _ : estado) {
        for (const auto &c : lista) {
            if (c.size() < 2)
                continue;
            gsl_poly_complex_workspace *w = gsl_poly_complex_workspace_alloc(c.size());
            gsl_poly_complex_solve(c.data(), c.size(), w, z.data());
            gsl_poly_complex_workspace_free(w);
            benchmark::DoNotOptimize(z.data());
        }
    }
    estado.SetItemsProcessed(estado.iterations() * b.cuantos);
}

// The plain certified route on P alone: FLINT's square-free decomposition,
// then Arb's certified complex roots of each factor to 53 bits, the real
// ones (proved real: imaginary part exactly 0) read off their balls as the
// doubles nearest their midpoints. Every real root of P is proved, with its
// multiplicity, but its nearest double is not, and P' and P'' are not
// looked at.
std::size_t RaicesCertificadasP(const PoliExacto &e)
{
    std::size_t reales = 0;
    fmpz_poly_t f;
    fmpz_poly_init(f);
    fmpq_poly_get_numerator(f, Flint(e));
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    if (fmpz_poly_degree(f) >= 1)
        fmpz_poly_factor_squarefree(fac, f);
    for (slong i = 0; i < fac->num; ++i) {
        const slong n = fmpz_poly_degree(fac->p + i);
        acb_ptr z = _acb_vec_init(n);
        arb_fmpz_poly_complex_roots(z, fac->p + i, 0, 53);
        for (slong k = 0; k < n && acb_is_real(z + k); ++k, ++reales)
            benchmark::DoNotOptimize(arf_get_d(arb_midref(acb_realref(z + k)), ARF_RND_NEAR));
        _acb_vec_clear(z, n);
    }
    fmpz_poly_factor_clear(fac);
    fmpz_poly_clear(f);
    return reales;
}

void MideFlintArbP(benchmark::State &estado, const Banda &b)
{
    const std::vector<PoliExacto> lista = Polinomios(b);
    for (auto _ : estado)
        for (const PoliExacto &e : lista)
            benchmark::DoNotOptimize(RaicesCertificadasP(e));
    estado.SetItemsProcessed(estado.iterations() * b.cuantos);
}

// The exact roots of P, P' and P'' with Arb on every square-free factor,
// as the record took them before the search in doubles came first.
void MideArb(benchmark::State &estado, const Banda &b)
{
    std::vector<PoliExacto> lista;
    for (const PoliExacto &e : Polinomios(b)) {
        lista.push_back(e);
        lista.push_back(e.Derivada());
        lista.push_back(e.Derivada().Derivada());
    }
    for (auto _ : estado)
        for (const PoliExacto &e : lista)
            benchmark::DoNotOptimize(RaicesExactas::CalculaConArb(e).size());
    estado.SetItemsProcessed(estado.iterations() * b.cuantos);
}

} // namespace

int main(int argc, char **argv)
{
    for (const Banda &b : kBandas) {
        benchmark::RegisterBenchmark(("Registro/" + std::string(b.nombre)).c_str(), MideRegistro, b)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("RegistroP/" + std::string(b.nombre)).c_str(), MideRegistroP, b)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("GslP/" + std::string(b.nombre)).c_str(), MideGslP, b)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("FlintArbP/" + std::string(b.nombre)).c_str(), MideFlintArbP, b)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Arb/" + std::string(b.nombre)).c_str(), MideArb, b)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    TiemposPorNombre tabla([](const TiemposPorNombre &t) {
        std::printf("\nCPU us per polynomial\n%-15s %10s %10s %10s %12s %10s %8s %10s %8s\n", "banda", "registro",
                    "reg.(P)", "GSL(P)", "FLINT+Arb(P)", "Arb", "/GSL", "/FLINTArb", "/Arb");
        for (const Banda &b : kBandas) {
            const std::string n(b.nombre);
            const double r = t.TiempoCpu("Registro/" + n) / b.cuantos;
            const double rp = t.TiempoCpu("RegistroP/" + n) / b.cuantos;
            const double g = t.TiempoCpu("GslP/" + n) / b.cuantos;
            const double f = t.TiempoCpu("FlintArbP/" + n) / b.cuantos;
            const double a = t.TiempoCpu("Arb/" + n) / b.cuantos;
            if (r > 0 && g > 0 && f > 0 && a > 0)
                std::printf("%-15s %10.2f %10.2f %10.2f %12.2f %10.2f %8.2f %10.2f %8.2f\n", b.nombre, r, rp, g, f, a,
                            r / g, r / f, r / a);
        }
    });
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
}
