/*
 * Builds the point-by-point exercise window and keeps its bookkeeping: the points not given yet,
 * the points given with the answer that stands for each, and a chain of given points whose answers
 * shift. A valid value from the answer box goes to the subclass's revisa. That check calls
 * buscaFaltante to find the point meant, then acepta to strike it off. acepta relies on the index
 * and the chain left by that same buscaFaltante call. Matching prefers points with no copy given
 * yet, then further copies of a multiple point, and falls back on passing earlier answers along a
 * chain.
 */
#include "VentanaPuntos.h"

#include "CadenaRespuestas.h"

#include "EntradaNumerica.h"

#include "ExpresionRtf.h"
#include "Sesion.h"
#include "ModCalculos.h"
#include "dibujo.h"

#include "RichTextBox.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

VentanaPuntos::VentanaPuntos(Sesion &sesion, const QString &titulo, const Reglas &reglas)
    : VentanaEjercicio(sesion, titulo)
    , m_reglas(reglas)
{
    auto *fila = new QHBoxLayout;
    fila->addStretch(1);
    if (!reglas.rotulo.isEmpty()) {
        m_rotulo = new QLabel(reglas.rotulo, this);
        fila->addWidget(m_rotulo);
    }
    m_respuesta = new UCDextavo(this);
    m_respuesta->HayInfinito(false);
    fila->addWidget(m_respuesta);
    fila->addStretch(1);
    zonaRespuesta()->addLayout(fila);

    QHBoxLayout *botones = agregaListoCancelar(m_listo, m_cancelar);
    auto boton = [this, botones](const QString &texto, int donde) {
        auto *b = new Usc(this);
        b->Caption(texto);
        b->setMinimumHeight(m_listo->minimumHeight());
        botones->insertWidget(donde, b);
        return b;
    };
    // Borrar goes in at position 1 of the button row and Terminar just before Cancelar, so their
    // places depend on the row agregaListoCancelar builds.
    if (reglas.borrar) {
        m_otro = boton(QStringLiteral("Borrar"), 1);
        connect(m_otro, &Usc::Click, this, &VentanaPuntos::cmdotro_Click);
    }
    m_terminar = boton(QStringLiteral("Terminar"), botones->indexOf(m_cancelar));
    connect(m_listo, &Usc::Click, this, &VentanaPuntos::cmdListo_Click);
    connect(m_terminar, &Usc::Click, this, &VentanaPuntos::CmdOk_Click);
    // Enter in the box runs the same check as Listo, with razon 1.
    conectaCaja(*m_respuesta, [this] { cmdListo_Click(1); });
    RevisaCajas(*m_listo, {m_respuesta});

    PanelHerramientas *h = agregaHerramientas(reglas.herramientas);
    auto *hoja = new QWidget(h->stabRaices());
    auto *v = new QVBoxLayout(hoja);
    m_lista = new RichTextBox(hoja);
    m_lista->SetLocked(true);
    v->addWidget(m_lista, 1);
    // The derivative row is built only when the rules give its label; otherwise m_derivada stays
    // null.
    if (!reglas.derivada.isEmpty()) {
        v->addWidget(new QLabel(reglas.tituloDerivada, hoja));
        auto *filaDerivada = new QHBoxLayout;
        filaDerivada->addWidget(new QLabel(reglas.derivada, hoja));
        m_derivada = new RichTextBox(hoja);
        m_derivada->SetLocked(true);
        m_derivada->SetMuestraPolinomio(true);
        filaDerivada->addWidget(m_derivada, 1);
        v->addLayout(filaDerivada);
    }
    h->stabRaices()->addTab(hoja, reglas.pestana);
}

QWidget *VentanaPuntos::controlRespuesta() const
{
    return m_respuesta;
}

void VentanaPuntos::cmdListo_Click(int)
{
    // Without a current polynomial there is nothing to check against, so the click is ignored; a
    // box that fails ValidaCajaNumerica never reaches revisa.
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    if (ValidaCajaNumerica(sesion(), *m_respuesta) >= 1)
        return;
    revisa(m_respuesta->NumAceptado());
}

void VentanaPuntos::CmdOk_Click(int)
{
    termina();
}

void VentanaPuntos::cmdotro_Click(int)
{
    vaciaRespuesta(true);
}

// d.punto always comes from m_faltantes through acepta, so exact equality is enough to count the
// copies of a multiple point.
std::size_t VentanaPuntos::copiasDadas(double v) const
{
    return static_cast<std::size_t>(
        std::count_if(m_dados.begin(), m_dados.end(), [v](const Dado &d) { return d.punto == v; }));
}

bool VentanaPuntos::faltaDistinto() const
{
    return std::any_of(m_faltantes.begin(), m_faltantes.end(), [this](double v) { return copiasDadas(v) == 0; });
}

bool VentanaPuntos::enGrupo(double v, Grupo grupo) const
{
    // SinCopia takes the points with no given copy and ConCopia those with at least one, so each
    // point falls in exactly one group.
    return (copiasDadas(v) == 0) == (grupo == Grupo::SinCopia);
}

int VentanaPuntos::cercano(double v, double tol, Grupo grupo) const
{
    // The tolerance is relative to the program's value, so v may be within
    // it of a neighbour too: the nearest one is meant.
    int mejor = -1;
    // Starting at tol with a strict comparison refuses an error exactly equal to tol, and on a tie
    // the earlier index wins.
    double d = tol;
    for (std::size_t i = 0; i < m_faltantes.size(); ++i)
        if (enGrupo(m_faltantes[i], grupo))
            if (const double e = ErrorRelativo(v, m_faltantes[i]); e < d) {
                mejor = static_cast<int>(i);
                d = e;
            }
    return mejor;
}

int VentanaPuntos::tomaDelGrupo(double x, double tol, Grupo grupo)
{
    if (const int i = cercano(x, tol, grupo); i >= 0)
        return i;
    return porCadena(x, tol, grupo);
}

int VentanaPuntos::porCadena(double x, double tol, Grupo grupo)
{
    // x may stand for a point already given, whose answer then stands for
    // a remaining one (through other given points if need be). An answer
    // equal to x need not move: x itself fits wherever it would go.
    auto mueve = [&](std::size_t k) { return m_dados[k].respuesta != x; };
    // The lambdas define the chain. It starts at a given point near x whose answer is not x. It
    // steps from k to j when k's answer is near j's point and j's answer also differs from x. It
    // ends when an answer reaches a remaining point of the group. tomados keeps the given points
    // used, in order.
    const CadenaRespuestas cadena = CadenaRespuestas::busca(
        m_dados.size(),
        [&](std::size_t k) { return mueve(k) && CasiIgual(x, m_dados[k].punto, tol); },
        [&](std::size_t k, std::size_t j) {
            return mueve(j) && CasiIgual(m_dados[k].respuesta, m_dados[j].punto, tol);
        },
        [&](std::size_t k) { return cercano(m_dados[k].respuesta, tol, grupo); });
    m_cadena = cadena.tomados;
    return cadena.libre;
}

bool VentanaPuntos::coincideDado(double x, double tol) const
{
    return std::any_of(m_dados.begin(), m_dados.end(), [&](const Dado &d) { return CasiIgual(x, d.punto, tol); });
}

int VentanaPuntos::buscaFaltante(double x, double tol)
{
    m_cadena.clear();
    // Both groups are tried for x, directly and then by chain, before any repeat is considered.
    for (const Grupo grupo : {Grupo::SinCopia, Grupo::ConCopia})
        if (const int i = tomaDelGrupo(x, tol, grupo); i >= 0)
            return i;
    // No matching of all the answers to distinct points: the same value
    // typed again is a repeat.
    if (std::any_of(m_dados.begin(), m_dados.end(), [x](const Dado &d) { return d.respuesta == x; }))
        return Repetido;
    return -1;
}

double VentanaPuntos::acepta(int i, double x)
{
    // The list gets the text as typed, not the program's value.
    EscribeExpresionRtf(*m_lista, m_respuesta->Text().toStdString(), 0);
    const Marca &m = m_reglas.marca;
    // The mark sits on the x-axis or on the curve at P(x), as the rules say.
    MarcaAbscisas(x, m.sobreEje ? 0.0 : OrdenadaCurva(*sesion().PoliActual->Polin(), x), m.tam, false, m.color);
    const auto donde = m_faltantes.begin() + i;
    const double punto = *donde;
    // Erasing moves the later points down, so an index held from before this call no longer
    // matches its point.
    m_faltantes.erase(donde);
    // Along the chain each answer takes over the next given point, the
    // last one the point struck off now.
    double respuesta = x;
    // Worked: with chain [a, b], a's answer becomes x, b's becomes a's old answer, and the new
    // entry takes b's old answer; with an empty chain it takes x.
    for (std::size_t k : m_cadena)
        std::swap(respuesta, m_dados[k].respuesta);
    // Clearing the chain keeps a later acepta from replaying it without a fresh buscaFaltante.
    m_cadena.clear();
    m_dados.push_back({punto, respuesta});
    return punto;
}

void VentanaPuntos::vaciaRespuesta(bool foco)
{
    m_respuesta->Text(QString());
    if (foco)
        m_respuesta->setFocus();
}

void VentanaPuntos::alSalir(bool)
{
    // The numbering starts again with the next window's list.
    EscribeExpresionRtf(*m_lista, "", 1);
}
