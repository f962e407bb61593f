// Time of the many exact values and signs of one long polynomial that the
// report and the sign lists read through one EvaluadorExacto: the values
// at the critical and inflection points (each read back as typed), the
// signs at the middles of the bands between consecutive roots, and the
// signs at the rational roots themselves, where no ball decides. On the
// hundred consecutive integers, the hundred one-decimal factors and a
// product of sevenths with a root 1/3 of multiplicity 20. A table at the
// end gives the CPU microseconds per list.
#include "EvaluadorExacto.h"
#include "PoliExacto.h"
#include "RaicesExactas.h"
#include "Racional.h"
#include "TiemposPorNombre.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Lista { Valores, Signos, Raices };
const char *const kListas[] = {"Valores", "Signos", "Raices"};

struct Caso {
    const char *nombre;
    PoliExacto p;
    // Each list's points, found once.
    std::vector<Racional> puntos[3];
};

PoliExacto Producto(int desde, int hasta, int denominador)
{
    PoliExacto p = PoliExacto::Constante(Racional(1));
    for (int k = desde; k <= hasta; ++k)
        p = p * PoliExacto::Lineal(Racional(k, denominador));
    return p;
}

std::vector<Racional> Puntos(const PoliExacto &p, Lista lista)
{
    std::vector<Racional> puntos;
    switch (lista) {
    case Lista::Valores:
        for (const PoliExacto &q : {p.Derivada(), p.Derivada().Derivada()})
            for (const RaizExacta &r : RaicesExactas::Calcula(q))
                puntos.push_back(Racional::DesdeDouble(r.valor));
        break;
    case Lista::Signos: {
        const auto raices = RaicesExactas::Calcula(p);
        for (std::size_t k = 0; k + 1 < raices.size(); ++k)
            puntos.push_back((Racional::DesdeDouble(raices[k].valor) + Racional::DesdeDouble(raices[k + 1].valor)) *
                             Racional(1, 2));
        break;
    }
    case Lista::Raices:
        for (const RaizExacta &r : RaicesExactas::Calcula(p))
            if (r.EsRacional())
                puntos.push_back(r.izquierda);
        break;
    }
    return puntos;
}

const std::vector<Caso> &Casos()
{
    static const std::vector<Caso> casos = [] {
        std::vector<Caso> c{
            {"100-enteros", Producto(1, 100, 1), {}},
            {"100", Producto(-49, 50, 10), {}},
            {"tercio-septimos", (Racional(3) * PoliExacto::Lineal(Racional(1, 3))).Potencia(20) * Producto(1, 40, 7), {}},
        };
        for (Caso &caso : c)
            for (int l = 0; l < 3; ++l)
                caso.puntos[l] = Puntos(caso.p, static_cast<Lista>(l));
        return c;
    }();
    return casos;
}

void Mide(benchmark::State &estado, const Caso &c, Lista lista)
{
    const std::vector<Racional> &puntos = c.puntos[static_cast<int>(lista)];
    for (auto _ : estado) {
        EvaluadorExacto evaluador(c.p);
        for (const Racional &x : puntos)
            benchmark::DoNotOptimize(lista == Lista::Valores ? evaluador.ValorRedondeado(x) : evaluador.SignoEn(x));
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<long>(puntos.size()));
    estado.counters["puntos"] = static_cast<double>(puntos.size());
}

} // namespace

int main(int argc, char **argv)
{
    for (const Caso &c : Casos())
        for (int l = 0; l < 3; ++l)
            benchmark::RegisterBenchmark((std::string(kListas[l]) + "/" + c.nombre).c_str(), Mide, c,
                                         static_cast<Lista>(l))
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    TiemposPorNombre tabla([](const TiemposPorNombre &t) {
        std::printf("\nCPU us per list\n%-16s %10s %10s %10s\n", "polinomio", "valores", "signos", "raices");
        for (const Caso &c : Casos()) {
            const std::string n(c.nombre);
            std::printf("%-16s %10.1f %10.1f %10.1f\n", c.nombre, t.TiempoCpu("Valores/" + n),
                        t.TiempoCpu("Signos/" + n), t.TiempoCpu("Raices/" + n));
        }
    });
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
}
