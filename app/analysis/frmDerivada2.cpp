/*
 * Checks the student's second derivative. The rules passed to VentanaDerivada hold the derivative
 * order 2 and the error rows for a wrong degree or wrong coefficients. Before P'' is typed, an
 * extra " Derivada" button can show P' in a locked box above the answer. This class supplies the
 * differing terms, the unlocking after an error, and the session slot where the answer is kept.
 */
#include "frmDerivada2.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "NumerosPantalla.h"

#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "Usc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmDerivada2::frmDerivada2(Sesion &sesion)
    : VentanaDerivada(sesion, QStringLiteral("SEGUNDA DERIVADA"), QStringLiteral("P''(x) ="),
                      Reglas{2, FilaError::SegundaDerivadaGradoMayor, FilaError::SegundaDerivadaGradoMenor,
                             FilaError::SegundaDerivadaUnCoeficiente, FilaError::SegundaDerivadaVariosCoeficientes, 8,
                             false})
{
    m_despliega = new Usc(this);
    m_despliega->Caption(QStringLiteral(" Derivada"));
    // Position 1 puts the button right after the first button of the base's row.
    filaBotones()->insertWidget(1, m_despliega);

    auto *fila = new QHBoxLayout;
    m_lblDeri3 = new QLabel(QStringLiteral("P'(x) ="), this);
    m_rtfDeri2 = new RichTextBox(this);
    m_rtfDeri2->SetLocked(true);
    m_rtfDeri2->SetMuestraPolinomio(true);
    fila->addWidget(m_lblDeri3);
    fila->addWidget(m_rtfDeri2, 1);
    // The P' row goes first in the answer zone. It stays hidden until CmdDespliega_Click.
    zonaRespuesta()->insertLayout(0, fila);
    m_lblDeri3->hide();
    m_rtfDeri2->hide();

    connect(m_despliega, &Usc::Click, this, &frmDerivada2::CmdDespliega_Click);
}

DatosCamino frmDerivada2::datosCamino(Camino) const
{
    DatosCamino d;
    d.instruccion = Instruccion::SegundaDerivada;
    d.ayuda = Ayuda::SegundaDerivada;
    d.apoyo = Apoyo::SegundaDerivada;
    d.titulo = "Quorvane: Del concepto a su visualización gráfica: Calculando la segunda derivada.";
    d.barra = {{4, true}};
    d.recorre = false;
    d.opcion = 8;
    d.exito = FilaExito::SegundaDerivadaCorrecta;
    d.actual = 9;
    return d;
}

void frmDerivada2::alIniciar()
{
    // The help button is enabled only while ConceptoResuelto[4] is set in the session.
    m_despliega->Enabled(sesion().ConceptoResuelto[4]);
}

void frmDerivada2::CmdDespliega_Click(int)
{
    m_lblDeri3->show();
    m_rtfDeri2->show();
    if (sesion().PoliActual && sesion().PoliActual->Polder1())
        sesion().PoliActual->Polder1()->Despliega(*m_rtfDeri2, "");
    // One use per start: the button stays off until alIniciar enables it again.
    m_despliega->Enabled(false);
    RtpPidePoliR()->setFocus();
}

int frmDerivada2::TerminosErroneos(const Collpolinomio &respuesta, const Collpolinomio &derivada,
                                   std::int16_t &termino) const
{
    // Coefficients within 0.000001 count as equal, so the difference holds only the terms that
    // really disagree.
    const PoliPtr diferencia = derivada.Diferente(respuesta, 0.000001);
    if (diferencia->Cuenta() == 0)
        return 0;
    // Reports the exponent of the first differing term. When nothing differs, termino is left
    // untouched.
    termino = diferencia->terminos().front()->expon();
    return static_cast<int>(diferencia->Cuenta());
}

void frmDerivada2::TrasError(bool)
{
    // Unlocks the answer box after either kind of error, so it can be corrected.
    RtpPidePoliR()->Locked(false);
}

PoliPtr &frmDerivada2::Respuesta() const
{
    // Returns a reference, so whatever is stored through it lands in the session's PoliRespuesta2.
    return sesion().PoliRespuesta2;
}
