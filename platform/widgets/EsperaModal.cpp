#include "EsperaModal.h"

#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace plataforma {

namespace {
Contestador &contestadorActual()
{
    static Contestador c;
    return c;
}

// Waits on a plain window: application-modal until it hides or is destroyed.
int EsperaVentana(QWidget &ventana)
{
    QPointer<QWidget> vigilada(&ventana);
    const Qt::WindowModality antes = ventana.windowModality();
    ventana.setWindowModality(Qt::ApplicationModal);
    ventana.show();
    QEventLoop bucle;
    while (vigilada && vigilada->isVisible())
        bucle.processEvents(QEventLoop::WaitForMoreEvents);
    if (vigilada)
        vigilada->setWindowModality(antes);
    return 0;
}
} // namespace

int EsperaModal(QWidget &ventana)
{
    if (const Contestador &c = contestadorActual()) {
        const int respuesta = c(ventana);
        if (auto *dialogo = qobject_cast<QDialog *>(&ventana))
            dialogo->setResult(respuesta);
        return respuesta;
    }
    if (auto *dialogo = qobject_cast<QDialog *>(&ventana))
        return dialogo->exec();
    return EsperaVentana(ventana);
}

Contestador FijaContestador(Contestador contestador)
{
    Contestador anterior = std::move(contestadorActual());
    contestadorActual() = std::move(contestador);
    return anterior;
}

namespace {
// The answering helpers alive, oldest first. A stage may be made while
// another still stands and be destroyed in either order, so each helper
// hands its predecessor on rather than trusting that it goes last.
std::vector<ContestadorPrueba *> &vivos()
{
    static std::vector<ContestadorPrueba *> v;
    return v;
}

// What a helper installs: a handle that names its owner, so that the one
// installed can be told apart from any other Contestador.
struct Anotador {
    ContestadorPrueba *dueno;
    int operator()(QWidget &ventana) const { return dueno->Contesta(ventana); }
};

bool EsDe(const Contestador &c, const ContestadorPrueba *dueno)
{
    const Anotador *a = c.target<Anotador>();
    return a && a->dueno == dueno;
}
} // namespace

ContestadorPrueba::ContestadorPrueba(Contestador respuesta)
    : m_respuesta(std::move(respuesta))
{
    m_anterior = FijaContestador(Anotador{this});
    vivos().push_back(this);
}

ContestadorPrueba::~ContestadorPrueba()
{
    std::erase(vivos(), this);
    if (EsDe(contestadorActual(), this)) {
        FijaContestador(std::move(m_anterior));
        return;
    }
    // Not the current one: whoever came after it now falls back on what it
    // had replaced, never on this helper once it is gone.
    for (ContestadorPrueba *otro : vivos())
        if (EsDe(otro->m_anterior, this))
            otro->m_anterior = std::move(m_anterior);
}

int ContestadorPrueba::Contesta(QWidget &ventana)
{
    m_titulos << ventana.windowTitle();
    auto *caja = qobject_cast<QMessageBox *>(&ventana);
    m_textos << (caja ? caja->text() : QString());
    return m_respuesta ? m_respuesta(ventana) : 0;
}

void ContestadorPrueba::Limpia()
{
    m_titulos.clear();
    m_textos.clear();
}

} // namespace plataforma
