// The program's start-up beside a bare Qt window, measured side by side in
// one run: each round starts both, in turn (the order alternating from round
// to round), from the moment the process is made to the moment its first
// window has been painted, in real time and in the CPU time of the whole
// process (every thread, the dynamic loader's work included). A probe
// loaded ahead of both (SondaArranque) reports that moment and ends the
// process. A table at the end gives the medians and the program's ratio to
// the bare window. The platform is the environment's (QT_QPA_PLATFORM):
// run it under Xvfb for the figures of a desktop.
//
// A loaded machine may take long to show a window: each start is waited on
// for QUORVANE_ESPERA_ARRANQUE seconds (two minutes unless set). A program
// that shows none in that time, or ends first, is named with what became
// of it, and the run then fails (status 1): no figure is no pass.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

double Monotono()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Programa {
    const char *nombre;
    const char *ruta;
    std::vector<double> real, cpu; // ms
};

Programa g_vacia{"ventana vacía", QUORVANE_VENTANA_VACIA, {}, {}};
Programa g_zeltrano{"zeltrano", QUORVANE_PROGRAMA, {}, {}};

// Why the last start gave no figure, for the run's output.
std::string g_falla;

double EsperaMaxima()
{
    const char *valor = std::getenv("QUORVANE_ESPERA_ARRANQUE");
    const double s = valor ? std::atof(valor) : 0;
    return s > 0 ? s : 120;
}

// What became of a child that gave no figure.
std::string Desenlace(int estado, bool agotada, double espera)
{
    char texto[160];
    if (agotada)
        std::snprintf(texto, sizeof texto, "no window within %.3g s (set QUORVANE_ESPERA_ARRANQUE to wait longer)", espera);
    else if (WIFEXITED(estado))
        std::snprintf(texto, sizeof texto, "it ended with status %d before showing a window", WEXITSTATUS(estado));
    else if (WIFSIGNALED(estado))
        std::snprintf(texto, sizeof texto, "it was ended by signal %d before showing a window", WTERMSIG(estado));
    else
        std::snprintf(texto, sizeof texto, "it showed no window");
    return texto;
}

// Starts the program with the probe; false, with the reason in g_falla,
// when it could not be started, ended without a window, or showed none
// within the wait (it is then killed).
bool Arranca(Programa &p)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return false;
    std::vector<std::string> entorno;
    for (char **e = environ; *e; ++e)
        if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0 && std::string(*e).rfind("QUORVANE_SONDA_FD=", 0) != 0)
            entorno.emplace_back(*e);
    entorno.push_back(std::string("LD_PRELOAD=") + QUORVANE_SONDA);
    entorno.push_back("QUORVANE_SONDA_FD=" + std::to_string(tubo[1]));
    std::vector<char *> env;
    for (std::string &s : entorno)
        env.push_back(s.data());
    env.push_back(nullptr);
    char *argv[] = {const_cast<char *>(p.ruta), nullptr};

    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    pid_t hijo = 0;
    const double t0 = Monotono();
    const int error = posix_spawn(&hijo, p.ruta, &acciones, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (error != 0) {
        close(tubo[0]);
        g_falla = std::string(p.nombre) + ": could not be started";
        return false;
    }
    // Read until the probe's line has come and the child has closed the
    // pipe (its end), or until the wait is over.
    const double espera = EsperaMaxima();
    std::string leido;
    pollfd vigilado{tubo[0], POLLIN, 0};
    char trozo[128];
    bool agotada = false;
    for (;;) {
        const double queda = t0 + espera - Monotono();
        if (queda <= 0) {
            agotada = true;
            break;
        }
        const int listo = poll(&vigilado, 1, static_cast<int>(queda * 1e3) + 1);
        if (listo < 0 && errno == EINTR)
            continue;
        if (listo <= 0) {
            agotada = listo == 0;
            break;
        }
        const ssize_t n = read(tubo[0], trozo, sizeof trozo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        leido.append(trozo, static_cast<size_t>(n));
    }
    close(tubo[0]);
    double cpu = 0, visto = 0;
    const bool medido = std::sscanf(leido.c_str(), "%lf %lf", &cpu, &visto) == 2;
    if (!medido)
        kill(hijo, SIGKILL); // one that ended already keeps its status
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!medido) {
        g_falla = std::string(p.nombre) + ": " + Desenlace(estado, agotada, espera);
        return false;
    }
    p.real.push_back((visto - t0) * 1e3);
    p.cpu.push_back(cpu * 1e3);
    return true;
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Arranque(benchmark::State &estado)
{
    bool vaciaPrimero = true;
    for (auto _ : estado) {
        Programa &a = vaciaPrimero ? g_vacia : g_zeltrano;
        Programa &b = vaciaPrimero ? g_zeltrano : g_vacia;
        if (!Arranca(a) || !Arranca(b)) {
            estado.SkipWithError(g_falla.c_str());
            break;
        }
        estado.SetIterationTime((a.real.back() + b.real.back()) * 1e-3);
        vaciaPrimero = !vaciaPrimero;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // CI's brief run: a couple of rounds.
    const bool breve = std::getenv("QUORVANE_MEDICION_BREVE") != nullptr;
    benchmark::RegisterBenchmark("Arranque", Arranque)
        ->UseManualTime()
        ->Iterations(breve ? 2 : 30)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n%-16s %10s %10s\n", "hasta la ventana", "ms", "ms CPU");
    for (const Programa *p : {&g_vacia, &g_zeltrano}) {
        if (p->real.empty())
            std::printf("%-16s %10s %10s\n", p->nombre, "-", "-");
        else
            std::printf("%-16s %10.1f %10.1f\n", p->nombre, Mediana(p->real), Mediana(p->cpu));
    }
    if (!g_vacia.real.empty() && !g_zeltrano.real.empty())
        std::printf("%-16s %10.2f %10.2f  (meta 1.10)\n", "zeltrano / vacía", Mediana(g_zeltrano.real) / Mediana(g_vacia.real),
                    Mediana(g_zeltrano.cpu) / Mediana(g_vacia.cpu));
    benchmark::Shutdown();
    std::fflush(stdout);
    if (!g_falla.empty()) {
        std::fprintf(stderr, "\nbench_arranque: no start-up figure: %s\n", g_falla.c_str());
        return 1;
    }
    return g_vacia.real.empty() || g_zeltrano.real.empty() ? 1 : 0;
}
