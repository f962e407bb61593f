// The sign construction's judgement of a long rounded right answer, as the
// window takes it once the text is read: the three checks (each required
// root met, no other real root, each band's sign) within the bound on the
// work, on the answer's complex zeros isolated once for every point and
// check, beside each check isolating them on its own, and beside the same
// polynomial typed exactly in fractions. The answers are x (x + 1)
// (x - 1)^2 times x^2 + b^2 factors of degree 60 to 100, expanded and
// typed with 12 significant digits (tests/app/calculus/JuicioSigno.h).
//
// The counters: "aceptado", 1 where the answer is accepted; "rechazado",
// 1 where the bound refused it (row 228); "trabajo", the work counted
// against the bound. The table at the end gives them by degree. Under
// QUORVANE_MEDICION_BREVE only degree 60 is judged, once each way.
#include "../tests/app/calculus/JuicioSigno.h"

#include "CotaTrabajo.h"
#include "TiemposPorNombre.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Forma { Compartidos, CadaUno, Exacto };

const char *const NombreForma[] = {"Compartidos", "CadaUno", "Exacto"};

// Each coefficient as a fraction.
std::string EnFracciones(const PoliExacto &p)
{
    std::string texto;
    for (int k = p.Grado(); k >= 0; --k) {
        const Racional c = p.Coeficiente(k);
        if (c.EsCero())
            continue;
        if (!texto.empty() && c.Signo() > 0)
            texto += '+';
        texto += c.Texto();
        if (k > 0)
            texto += "x^" + std::to_string(k);
    }
    return texto;
}

struct Resultado {
    bool juzgado = false, aceptado = false, rechazado = false;
    long long trabajo = 0;
};
std::map<std::string, Resultado> resultados;

void Mide(benchmark::State &estado, int n, Forma forma)
{
    const PoliExacto p = ConImaginarios(n);
    const PoliPtr a = LeidoSigno(forma == Forma::Exacto ? EnFracciones(p) : Redondeado(p, 12));
    if (!a) {
        estado.SkipWithError("el texto no se lee");
        return;
    }
    Resultado r;
    for (auto _ : estado) {
        CotaTrabajo cota;
        try {
            r.aceptado = JuzgaSigno(a, PedidoConImaginarios(), forma != Forma::CadaUno) == VeredictoSigno::Aceptado;
            r.rechazado = false;
        } catch (const TrabajoExcedido &) {
            r.aceptado = false, r.rechazado = true;
        }
        r.trabajo = cota.Hecho();
        r.juzgado = true;
    }
    estado.counters["aceptado"] = r.aceptado;
    estado.counters["rechazado"] = r.rechazado;
    estado.counters["trabajo"] = static_cast<double>(r.trabajo);
    resultados[std::string(NombreForma[static_cast<int>(forma)]) + "/" + std::to_string(2 * n + 4)] = r;
}

} // namespace

int main(int argc, char **argv)
{
    const bool breve = std::getenv("QUORVANE_MEDICION_BREVE") != nullptr;
    const std::vector<int> grados = breve ? std::vector<int>{60} : std::vector<int>{60, 70, 80, 90, 100};
    for (int grado : grados)
        for (Forma forma : {Forma::Compartidos, Forma::CadaUno, Forma::Exacto}) {
            const std::string nombre = std::string(NombreForma[static_cast<int>(forma)]) + "/" + std::to_string(grado);
            auto *b = benchmark::RegisterBenchmark(nombre.c_str(), Mide, (grado - 4) / 2, forma)
                          ->Unit(benchmark::kMillisecond);
            if (breve)
                b->Iterations(1);
        }
    benchmark::Initialize(&argc, argv);
    TiemposPorNombre tabla([&grados](const TiemposPorNombre &t) {
        std::printf("\n%6s %16s %16s %12s %14s %12s\n", "grado", "compartidos ms", "cada uno ms", "exacto ms",
                    "trabajo/cota", "veredicto");
        for (int grado : grados) {
            const std::string g = std::to_string(grado);
            const Resultado &c = resultados["Compartidos/" + g], &s = resultados["CadaUno/" + g];
            auto veredicto = [](const Resultado &r) {
                return !r.juzgado ? "-" : r.rechazado ? "228" : r.aceptado ? "aceptado" : "rechazado";
            };
            std::printf("%6d %16.2f %16.2f %12.3f %14.3f %6s/%s\n", grado, t.TiempoCpu("Compartidos/" + g),
                        t.TiempoCpu("CadaUno/" + g), t.TiempoCpu("Exacto/" + g),
                        static_cast<double>(c.trabajo) / static_cast<double>(CotaTrabajo::Maximo), veredicto(c),
                        veredicto(s));
        }
    });
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
}
