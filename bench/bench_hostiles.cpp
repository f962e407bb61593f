// How long a student waits after typing a hostile text (tiny coefficients
// that hide the degree, numbers beyond the doubles, long decimals raised to
// powers, degree 100 with crowded roots): the parser's answer alone, and
// the whole way of an accepted text, parser, function record (P, P', P''
// and their roots) and every analysis routine of the exercises. Every text
// must get its message or its analysis within 0.2 s. The texts are those of
// the parser's table test; the table at the end gives each one's answer.
//
// Every accepted text goes the program's own way (AnalizaTecleado), within
// the bound of the work: analysed, or refused when it would pass it.
//
// A band of its own (Lento/NAME) analyses each text of the whole-chain
// fuzzer's slow corpus (fuzz/corpus-cadena-lentos) once, in CPU time:
// every one must be analysed within a second. Another (Rechazado/NAME)
// does the same for the texts the bound refuses
// (fuzz/corpus-cadena-rechazados), each of which must be refused within
// that second; a text there named "derivada-..." is a derivative typed on
// the road from the graph of the derivative, judged as that road judges
// it (AnalizaDerivadaTecleada: its primitive analysed, its own record).
// A third (Redondeo/NAME) times the rounding judgement of the slow texts
// named "redondeo-..." (long pasted sums of rounded numbers, degree 100
// typed with nine digits) at the whole points -4 to 4, as a construction
// asks it, within the bound of the work: each judged or refused within a
// second.
//
// Under QUORVANE_MEDICION_BREVE (CI's brief run) each text is read once
// and nothing is analysed: the fuzz replay of the slow corpus does that
// under the sanitizers.
#include "AnalisisTecleado.h"
#include "ClsParserPoli.h"
#include "CotaTrabajo.h"
#include "PoliTecleado.h"
#include "Regional.h"
#include "TiemposPorNombre.h"
#include "../tests/library/TextosHostiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<TextoHostil> &Textos()
{
    static const std::vector<TextoHostil> textos = TextosHostiles();
    return textos;
}

struct TextoLento {
    std::string nombre, texto;
};

// The files of a slow corpus folder, by name.
std::vector<TextoLento> TextosLentos(const std::filesystem::path &carpeta)
{
    std::vector<TextoLento> textos;
    for (const auto &e : std::filesystem::directory_iterator(carpeta)) {
        std::ifstream f(e.path(), std::ios::binary);
        textos.push_back({e.path().filename().string(), std::string(std::istreambuf_iterator<char>(f), {})});
    }
    std::sort(textos.begin(), textos.end(), [](const TextoLento &a, const TextoLento &b) { return a.nombre < b.nombre; });
    return textos;
}

std::string Nombre(const char *que, std::size_t i)
{
    char numero[8];
    std::snprintf(numero, sizeof numero, "%02zu", i);
    return std::string(que) + "/" + numero;
}

int Lee(const TextoHostil &h, PoliPtr &p)
{
    int ut = 0;
    return ParserPoli().Polinomio(h.texto, p, ut);
}

void MideLectura(benchmark::State &estado, std::size_t i)
{
    rt::ConSeparadorLocal punto('.');
    for (auto _ : estado) {
        PoliPtr p;
        benchmark::DoNotOptimize(Lee(Textos()[i], p));
    }
}

// The way a text is timed: the program's analysis of it, the analysis on
// the derivative road (of its primitive), or the rounding judgement of its
// digits at -4 to 4 within the bound of the work, as a construction asks it.
enum class Camino { Texto, Derivada, Redondeo };

// The parser and, for an accepted text, the way asked; the counters:
// "rechazado", 1 where the bound of the work refused it, and "trabajo",
// the work counted against it.
void MideTodo(benchmark::State &estado, const std::string &texto, Camino camino)
{
    rt::ConSeparadorLocal punto('.');
    bool rechazado = false;
    long long trabajo = 0;
    for (auto _ : estado) {
        PoliPtr p;
        int ut = 0;
        if (ParserPoli().Polinomio(texto, p, ut) != 0)
            continue;
        if (camino == Camino::Derivada) {
            const AnalisisDerivadaTecleada a = AnalizaDerivadaTecleada(p);
            rechazado = a.rechazado, trabajo = a.trabajo;
        } else if (camino == Camino::Texto) {
            const AnalisisTecleado a = AnalizaTecleado(p);
            rechazado = a.rechazado, trabajo = a.trabajo;
        } else if (p->Tecleado()) {
            CotaTrabajo cota;
            for (int r = -4; r <= 4 && !cota.Agotada(); ++r)
                benchmark::DoNotOptimize(p->Tecleado()->TaylorEn(r, p->Grado() + 1));
            rechazado = cota.Agotada(), trabajo = cota.Hecho();
        }
    }
    estado.counters["rechazado"] = rechazado;
    estado.counters["trabajo"] = static_cast<double>(trabajo);
}

// Each text of a slow band with its CPU time, and the slowest.
void TablaLentos(const TiemposPorNombre &t, const std::string &banda, const char *titulo, const std::vector<TextoLento> &textos)
{
    if (textos.empty())
        return;
    std::printf("\n%-50s %14s\n", titulo, "todo ms CPU");
    const TextoLento *peor = nullptr;
    for (const TextoLento &l : textos) {
        std::printf("%-50s %14.3f\n", l.nombre.c_str(), t.TiempoCpu(banda + l.nombre));
        if (!peor || t.TiempoCpu(banda + l.nombre) > t.TiempoCpu(banda + peor->nombre))
            peor = &l;
    }
    std::printf("el más lento: %s, %.3f ms CPU\n", peor->nombre.c_str(), t.TiempoCpu(banda + peor->nombre));
}

} // namespace

int main(int argc, char **argv)
{
    const bool breve = std::getenv("QUORVANE_MEDICION_BREVE") != nullptr;
    for (std::size_t i = 0; i < Textos().size(); ++i) {
        auto *lee = benchmark::RegisterBenchmark(Nombre("Lee", i).c_str(), MideLectura, i)->Unit(benchmark::kMillisecond);
        if (breve)
            lee->Iterations(1);
        if (Textos()[i].codigo != 0 || breve)
            continue;
        benchmark::RegisterBenchmark(Nombre("Todo", i).c_str(), MideTodo, Textos()[i].texto, Camino::Texto)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    const std::filesystem::path carpetaLentos(QUORVANE_LENTOS);
    const std::vector<TextoLento> lentos = breve ? std::vector<TextoLento>{} : TextosLentos(carpetaLentos);
    const std::vector<TextoLento> rechazados =
        breve ? std::vector<TextoLento>{} : TextosLentos(carpetaLentos.parent_path() / "corpus-cadena-rechazados");
    for (const auto &[banda, textos] : {std::pair{"Lento/", &lentos}, std::pair{"Rechazado/", &rechazados}})
        for (const TextoLento &l : *textos)
            benchmark::RegisterBenchmark((banda + l.nombre).c_str(), MideTodo, l.texto,
                                         l.nombre.rfind("derivada-", 0) == 0 ? Camino::Derivada : Camino::Texto)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    std::vector<TextoLento> redondeados;
    for (const TextoLento &l : lentos)
        if (l.nombre.rfind("redondeo-", 0) == 0)
            redondeados.push_back(l);
    for (const TextoLento &l : redondeados)
        benchmark::RegisterBenchmark(("Redondeo/" + l.nombre).c_str(), MideTodo, l.texto, Camino::Redondeo)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    TiemposPorNombre tabla([&lentos, &rechazados, &redondeados](const TiemposPorNombre &t) {
        std::printf("\n%-50s %10s %10s %14s\n", "texto", "respuesta", "lee ms", "todo ms");
        for (std::size_t i = 0; i < Textos().size(); ++i) {
            const TextoHostil &h = Textos()[i];
            const std::string respuesta = h.codigo == 0 ? "aceptado" : "código " + std::to_string(h.codigo);
            char todo[32] = "-";
            if (h.codigo == 0 && t.Tiempo(Nombre("Todo", i)) > 0)
                std::snprintf(todo, sizeof todo, "%.3f", t.Tiempo(Nombre("Todo", i)));
            std::printf("%-50s %10s %10.3f %14s\n", h.nombre.c_str(), respuesta.c_str(), t.Tiempo(Nombre("Lee", i)), todo);
        }
        TablaLentos(t, "Lento/", "texto lento (fuzz/corpus-cadena-lentos)", lentos);
        TablaLentos(t, "Rechazado/", "texto rechazado (fuzz/corpus-cadena-rechazados)", rechazados);
        TablaLentos(t, "Redondeo/", "juicio del redondeo (fuzz/corpus-cadena-lentos)", redondeados);
    });
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
}
