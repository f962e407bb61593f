/*
 * Adds to the construction frame a hidden problem polynomial P and a button that writes out its
 * derivative of order orden, then judges answers by that derivative. dibujaRequisito draws P at
 * random and hands it to PoneProblema, which stores it and calls the subclass's muestraProblema to
 * draw it. prueba differentiates the answer the same number of times and compares it with P's
 * derivative, first by degree, then term by term.
 */
#include "VentanaConDerivada.h"

#include "FilasMensajes.h"
#include "TerminosDistintos.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"

#include "RichTextBox.h"
#include "Usc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VentanaConDerivada::VentanaConDerivada(Sesion &sesion, const DatosConstruccion &datos, const DatosDerivada &derivada)
    : VentanaConstruccion(sesion, datos)
    , m_derivada(derivada)
{
    m_cmdDespliega = new Usc(this);
    m_cmdDespliega->Caption(derivada.boton);
    // Index 1 puts the button after the requirement list the base constructor added first; the row
    // of label and box then goes in at 2, below the button.
    zonaHerramienta()->insertWidget(1, m_cmdDespliega);
    auto *fila = new QHBoxLayout;
    m_lblderi3 = new QLabel(derivada.etiqueta, this);
    m_rtbDerivada = new RichTextBox(this);
    // Locked, the box only shows the written derivative.
    m_rtbDerivada->SetLocked(true);
    m_rtbDerivada->SetMuestraPolinomio(true);
    fila->addWidget(m_lblderi3);
    fila->addWidget(m_rtbDerivada, 1);
    zonaHerramienta()->insertLayout(2, fila);
    m_lblderi3->hide();
    m_rtbDerivada->hide();
    connect(m_cmdDespliega, &Usc::Click, this, [this](int) { despliega(); });
}

// With orden 0 the loop never runs and p itself comes back.
PoliPtr VentanaConDerivada::Derivada(const PoliPtr &p, int orden)
{
    PoliPtr d = p;
    for (int i = 0; i < orden; ++i)
        d = d->Prima();
    return d;
}

PoliPtr VentanaConDerivada::DerivadaPedida() const
{
    return Derivada(m_problema, m_derivada.orden);
}

// The degree, then two draws that pick among the problem maker's recipes.
void VentanaConDerivada::dibujaRequisito()
{
    // With gradoMaximo 4, Int(4r + 1) for r from 0 up to 1 gives degree 1 to 4; paridad is 0 or 1
    // and cualidad 0, 1 or 2.
    const auto grado = static_cast<std::int16_t>(rt::Int(m_derivada.gradoMaximo * rt::Rnd() + 1));
    const auto paridad = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
    const auto cualidad = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
    PoneProblema(DamePolinomioProblema(grado, paridad, cualidad));
}

void VentanaConDerivada::PoneProblema(const PoliPtr &P)
{
    m_problema = P;
    muestraProblema();
}

void VentanaConDerivada::despliega()
{
    // The button is hidden for good, so the derivative is written out at most once per window.
    m_cmdDespliega->hide();
    m_lblderi3->show();
    m_rtbDerivada->show();
    DerivadaPedida()->Despliega(*m_rtbDerivada, "");
}

std::optional<Rechazo> VentanaConDerivada::prueba(const PoliPtr &a)
{
    const PoliPtr derivada = Derivada(a, m_derivada.orden);
    // A wrong degree rejects before any term is compared, with the answer's derivative as the
    // curve shown.
    if (a->Grado() != m_problema->Grado())
        return Rechazo{m_derivada.errorGrado, "", false, derivada};
    // Compared derivative to derivative: P's constant term (and, for the
    // second, its linear term) is free.
    const TerminosDistintos d = ComparaTerminos(*DerivadaPedida(), *derivada);
    if (d.cuantos == 0)
        return std::nullopt;
    // The message of several terms speaks of the derivative's terms; the
    // one of a single term, of the answer's own.
    if (d.cuantos > 1)
        return Rechazo{m_derivada.errorVarios, std::to_string(d.exponenteMenor), !m_derivada.curvaEnVarios, derivada};
    // The single-term message never shows a curve; desplazamiento shifts the exponent found on the
    // derivative, so desplazamiento 1 turns exponent 2 into 3.
    return Rechazo{FilaError::DerivadaUnCoeficiente, std::to_string(d.exponenteMenor + m_derivada.desplazamiento),
                   true};
}
