/*
 * Asks for an even or an odd polynomial with given roots and, in some even cases, a given value at
 * 0, and checks answers against that. dibujaRequisito draws the parity and roots at random, stores
 * them in m_tipoParidad, m_raizPedida and m_cortePedido, marks them and lists them. remarca draws
 * the same marks from that state, and prueba reads it to accept or reject p, so the requirement
 * must be drawn before any answer is tested.
 */
#include "frmConParidad.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"

#include "Azar.h"
#include "Entero16.h"
#include "QBColor.h"

#include <QComboBox>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 2;
    d.titulo = QStringLiteral("P A R I D A D");
    d.nombre = "Paridad";
    d.textoGuia = Instruccion::ConParidad;
    d.rotulos = {QStringLiteral("Escribe el polinomio que deseas proponer:"),
                 QStringLiteral("¿Existirá otro, distinto al anterior con idénticas propiedades?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con la paridad indicada");
    d.rotuloSegundo = QStringLiteral("Escribe ahora otro polinomio que cumpla con lo mismo:");
    d.textoLista = QStringLiteral("Raíces  Reales");
    d.ayuda0 = Ayuda::ConParidad;
    d.apoyo0 = Apoyo::ConParidad;
    d.apoyo1 = Apoyo::ConParidadHayOtro;
    d.ayuda2 = Ayuda::ConParidadOtro;
    d.apoyo2 = Apoyo::ConParidadOtro;
    d.exitoP = FilaExito::CumpleLoPedido;
    d.exitoQ = FilaExito::CumpleLoPedido;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    return d;
}

} // namespace

frmConParidad::frmConParidad(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConParidad::dibujaRequisito()
{
    if (VentanaDibujo *g = VentanaGraficaActual())
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -100, 100);
    // A coin toss on the parity of CInt(10 * Rnd()) picks even or odd; even starts as type 1 (cut
    // required) and may drop to type 2 below.
    const bool par = rt::CInt(10.0 * rt::Rnd()) % 2 == 0;
    m_tipoParidad = par ? 1 : 0;
    nombreGuia(par ? "Par." : "Impar.");

    // The pair values, drawn only when the case needs them.
    int r1 = 0;
    int r2 = 0;
    const auto dibujaPares = [&](int pares) {
        r1 = rt::EnteroAzar1(6);
        if (pares == 2) {
            r2 = rt::EnteroAzar1(6);
            // Keeps the second pair apart from the first: r1 = r2 = 3 becomes r2 = 4, giving roots
            // 3, -3, 4, -4.
            if (r2 == r1)
                r2 = r1 + 1;
        }
    };
    std::vector<int> raices;
    if (par) {
        const int j = rt::EnteroAzar0(6);
        // Even cases by j: 0 gives only the root 0 and no cut; 1 and 2 give one pair, larger j two
        // pairs; 3 has no cut, while 1, 2, 4 and the rest get a cut in multiples of ten.
        if (j == 0) {
            raices = {0};
            m_tipoParidad = 2;
        } else {
            dibujaPares(j <= 2 ? 1 : 2);
            raices = j <= 2 ? std::vector<int>{r1, -r1} : std::vector<int>{r1, -r1, r2, -r2};
            if (j == 3)
                m_tipoParidad = 2;
            else if (j == 1 || j == 4)
                m_cortePedido = 10 * rt::EnteroAzar0(8);
            else if (j == 2)
                m_cortePedido = -10 * rt::EnteroAzar1(8);
            else
                m_cortePedido = -10 * rt::EnteroAzar0(8);
        }
    } else {
        // An odd function always vanishes at 0, so 0 heads every odd list, followed by the pairs j
        // asks for.
        const int j = rt::EnteroAzar0(3);
        if (j > 0)
            dibujaPares(j);
        raices = j == 0 ? std::vector<int>{0}
                 : j == 1 ? std::vector<int>{0, r1, -r1}
                          : std::vector<int>{0, r1, -r1, r2, -r2};
    }
    m_numRaicesPedidas = static_cast<int>(raices.size());
    // Slot 0 is a placeholder so the roots sit at 1..n, the indexing MarcaRaices and the loops
    // here use.
    m_raizPedida.assign(1, 0);
    for (int r : raices)
        m_raizPedida.push_back(static_cast<std::int16_t>(r));

    if (m_tipoParidad == 1)
        Cmbraices()->addItem(QStringLiteral("corte en ") + QString::number(m_cortePedido));
    remarca();
    for (int i = 1; i <= m_numRaicesPedidas; ++i)
        Cmbraices()->addItem(QString::number(m_raizPedida[static_cast<std::size_t>(i)]));
}

void frmConParidad::remarca()
{
    if (m_tipoParidad == 1)
        MarcaAbscisas(0, m_cortePedido, 5, false, ColorLineaMarca);
    MarcaRaices(m_raizPedida, 1, m_numRaicesPedidas);
}

std::optional<Rechazo> frmConParidad::prueba(const PoliPtr &p)
{
    // Types 1 and 2 are both even. Degree parity is tested first, so an even requirement with an
    // odd degree is rejected before any root is checked.
    const bool par = m_tipoParidad != 0;
    const bool gradoImpar = p->Grado() % 2 != 0;
    if (par && gradoImpar)
        return Rechazo{FilaError::ParConGradoImpar, ""};
    if (!par && !gradoImpar)
        return Rechazo{FilaError::ImparConGradoPar, ""};
    for (int i = 1; i <= m_numRaicesPedidas; ++i) {
        const int r = m_raizPedida[static_cast<std::size_t>(i)];
        if (calculos::PrimeraSinCumplir(*p, {static_cast<double>(r)}, 1e-6))
            return Rechazo{FilaError::NoSeAnulaEn, std::to_string(r)};
    }
    // Compared as exact rationals: for cut 30 and roots ±3, -(10/3)x^2 + 30 leaves a difference of
    // 0; the difference only counts for type 1.
    const Racional corte = p->Exacto().Coeficiente(0) - Racional::DesdeDouble(m_cortePedido);
    if (m_tipoParidad == 1 && corte.Abs() > Racional::DesdeDouble(1e-5))
        return Rechazo{FilaError::NoPasaPorCorteY, ""};
    const Paridad paridad = ParidadPolinomio(*p);
    if (par && !paridad.par)
        return Rechazo{FilaError::ExponentesNoPares, ""};
    if (!par && !paridad.impar)
        return Rechazo{FilaError::ExponentesNoImpares, ""};
    return std::nullopt;
}

