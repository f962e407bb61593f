// The program's start-up beside a bare Qt window, measured side by side in
// one run: each round starts both, in turn (the order alternating from round
// to round), from the moment the process is made to the moment its first
// window has been painted, in real time and in the CPU time of the whole
// process (every thread, the dynamic loader's work included). A probe
// loaded ahead of both (SondaArranque) reports that moment and ends the
// process. A table at the end gives the medians and the program's ratio to
// the bare window. The platform is the environment's (QT_QPA_PLATFORM):
// run it under Xvfb for the figures of a desktop.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Starts the program with the probe; false when it did not show a window
// within half a minute (it is then killed) or could not be started.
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
        return false;
    }
    std::string leido;
    pollfd espera{tubo[0], POLLIN, 0};
    char trozo[128];
    while (poll(&espera, 1, 30000) > 0) {
        const ssize_t n = read(tubo[0], trozo, sizeof trozo);
        if (n <= 0)
            break;
        leido.append(trozo, static_cast<size_t>(n));
    }
    close(tubo[0]);
    double cpu = 0, visto = 0;
    const bool medido = std::sscanf(leido.c_str(), "%lf %lf", &cpu, &visto) == 2;
    if (!medido)
        kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    if (!medido)
        return false;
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
            estado.SkipWithError("a program did not show its window");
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
    for (const Programa *p : {&g_vacia, &g_zeltrano})
        std::printf("%-16s %10.1f %10.1f\n", p->nombre, Mediana(p->real), Mediana(p->cpu));
    if (!g_vacia.real.empty() && !g_zeltrano.real.empty())
        std::printf("%-16s %10.2f %10.2f  (meta 1.10)\n", "zeltrano / vacía", Mediana(g_zeltrano.real) / Mediana(g_vacia.real),
                    Mediana(g_zeltrano.cpu) / Mediana(g_vacia.cpu));
    benchmark::Shutdown();
}
