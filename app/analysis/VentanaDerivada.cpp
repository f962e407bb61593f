/*
 * Builds the derivative exercise's answer row (a label and a polynomial box) and its Listo, Borrar
 * and Cancelar buttons, and checks a typed answer against the first or second derivative of the
 * session's polynomial. Enter in the box and Listo both reach RtpPidePoliR_TeclaEnter, which
 * checks the degree first and the coefficients second. The subclass supplies the answer slot, the
 * wrong-coefficient count, what follows an error, and whether the answer is released.
 */
#include "VentanaDerivada.h"

#include "EntradaPolinomio.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "RichTextPolin.h"
#include "Usc.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VentanaDerivada::VentanaDerivada(Sesion &sesion, const QString &titulo, const QString &rotulo, Reglas reglas)
    : VentanaEjercicio(sesion, titulo)
    , m_reglas(reglas)
{
    auto *fila = new QHBoxLayout;
    m_lblDeri = new QLabel(rotulo, this);
    m_caja = new RichTextPolin(this);
    m_caja->setMinimumHeight(40);
    fila->addWidget(m_lblDeri);
    fila->addWidget(m_caja, 1);
    zonaRespuesta()->addLayout(fila);

    m_botones = agregaListoCancelar(m_listo, m_cancelar);
    m_otro = new Usc(this);
    m_otro->Caption(QStringLiteral("Borrar"));
    // Borrar goes at index 1 of the row that agregaListoCancelar returned, right after its first
    // item.
    m_botones->insertWidget(1, m_otro);
    fraTitulo()->setTitle(QStringLiteral("Función por analizar:"));
    // No evaluation tools here: the tool frame stays empty.
    fraHerramienta()->hide();

    connect(m_caja, &RichTextPolin::TeclaEnter, this, &VentanaDerivada::RtpPidePoliR_TeclaEnter);
    AvisaPegadoRechazado(sesion, *m_caja);
    // Listo does no check of its own: it asks the box to accept, so both ways share one check.
    connect(m_listo, &Usc::Click, this, [this](int) { m_caja->Acepta(); });
    connect(m_otro, &Usc::Click, this, &VentanaDerivada::cmdotro_Click);
}

QWidget *VentanaDerivada::controlRespuesta() const
{
    return m_caja;
}

void VentanaDerivada::RtpPidePoliR_TeclaEnter()
{
    if (!sesion().PoliActual)
        return;
    bool vacia = false;
    CajaVacia(sesion(), *m_caja, vacia);
    if (vacia)
        return;
    PoliPtr &respuesta = Respuesta();
    if (CajaPoliConError(sesion(), *m_caja, respuesta))
        return;

    // Any orden other than 2 compares against the first derivative.
    const PoliPtr derivada = m_reglas.orden == 2 ? sesion().PoliActual->Polder2() : sesion().PoliActual->Polder1();
    // For example, with P = x^3 and orden 1 the derivative has degree 2, so an answer of degree 3
    // gets errorMayor and TrasError(false), and the coefficients are never compared.
    if (respuesta->Grado() != derivada->Grado()) {
        MuestraError(sesion(), "", respuesta->Grado() > derivada->Grado() ? m_reglas.errorMayor : m_reglas.errorMenor);
        TrasError(false);
        return;
    }
    std::int16_t termino = 0;
    const int errores = TerminosErroneos(*respuesta, *derivada, termino);
    if (errores > 0) {
        // The row's text is followed by the highest wrong exponent.
        MuestraError(sesion(), std::to_string(termino), errores == 1 ? m_reglas.errorUnTermino : m_reglas.errorVarios);
        TrasError(true);
        return;
    }
    // When the subclass keeps the answer, it stays in the session slot until the next parse
    // overwrites it.
    if (LiberaAlTerminar())
        respuesta.reset();
    Termina(m_reglas.concepto);
}

void VentanaDerivada::cmdotro_Click(int)
{
    // Borrar empties, shows, unlocks and focuses the box, so a box hidden or locked after an
    // answer is writable again.
    m_caja->Text(QString());
    m_caja->setVisible(true);
    m_caja->Locked(false);
    m_caja->setFocus();
    if (m_reglas.borrarSeDeshabilita)
        m_otro->Enabled(false);
}
