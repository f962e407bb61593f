// Loaded ahead of a program by bench_arranque (LD_PRELOAD): once the
// program's first window has been painted and flushed, it writes the CPU
// time of the whole process and the monotonic clock, in seconds, to the
// descriptor named by QUORVANE_SONDA_FD, and ends the process at once. The
// same probe goes into both programs weighed, so its own cost cancels out.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

double Segundos(clockid_t reloj)
{
    timespec t{};
    clock_gettime(reloj, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class Sonda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!m_visto && evento->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(objeto);
            if (w && w->isWindow()) {
                m_visto = true;
                // After the paint under way and its flush to the screen.
                QMetaObject::invokeMethod(this, &Sonda::informa, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void informa()
    {
        const double cpu = Segundos(CLOCK_PROCESS_CPUTIME_ID);
        const double ahora = Segundos(CLOCK_MONOTONIC);
        // Written with "." whatever the desktop: the program has set the C
        // library's locale from it, and the reader expects the point.
        char linea[64];
        char *fin = std::to_chars(linea, linea + 30, cpu, std::chars_format::fixed, 9).ptr;
        *fin++ = ' ';
        fin = std::to_chars(fin, linea + 62, ahora, std::chars_format::fixed, 9).ptr;
        *fin++ = '\n';
        if (const char *fd = std::getenv("QUORVANE_SONDA_FD"))
            (void)!write(std::atoi(fd), linea, static_cast<size_t>(fin - linea));
        _exit(0);
    }

    bool m_visto = false;
};

void Instala()
{
    QCoreApplication::instance()->installEventFilter(new Sonda(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instala)
