/*
 * Asks for a polynomial with given real roots and a given sign on each band between them.
 * dibujaRequisito draws the roots and the sign left of the first, marks and lists them, and builds
 * m_bandas with PoneBandaConSigno. prueba then reads the distinct roots and band signs from
 * m_bandas and the drawn roots from m_raizPedida, so the requirement must be drawn before any
 * answer is tested. remarca draws the root marks again.
 */
#include "frmConPosi.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"

#include <QComboBox>

#include <algorithm>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 1;
    d.titulo = QStringLiteral("SIGNO  DE  LA  FUNCION");
    d.nombre = "Signo de función";
    d.textoGuia = Instruccion::ConSigno;
    d.rotulos = {QStringLiteral("Escribe un polinomio que tenga los signos indicados:"),
                 QStringLiteral("¿Existirá otro, distinto al anterior con los mismos signos?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con el signo indicado");
    d.rotuloSegundo = QStringLiteral("Escribe ahora otro polinomio que tenga el mismo signo:");
    d.textoLista = QStringLiteral("Raíces  Reales e Intervalos");
    d.ayuda0 = Ayuda::ConSigno;
    d.apoyo0 = Apoyo::ConSigno;
    // After p the load's numbers stay.
    d.ayuda1 = Ayuda::ConSigno;
    d.apoyo1 = Apoyo::ConSigno;
    d.ayuda2 = Ayuda::ConSignoOtro;
    d.apoyo2 = Apoyo::ConSignoOtro;
    d.exitoP = FilaExito::CumpleLoPedido;
    d.exitoQ = FilaExito::SegundoMismoSigno;
    d.focoEnNo = true;
    d.colorP = rt::QBColor(3);
    d.colorQ = rt::QBColor(1);
    return d;
}

} // namespace

frmConPosi::frmConPosi(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConPosi::dibujaRequisito()
{
    m_numRaicesPedidas = rt::EnteroAzar1(8);
    GeneraPoliAleatorio1(static_cast<std::int16_t>(m_numRaicesPedidas), 5, m_raizPedida);
    m_raizPedida[0] = 547;
    VentanaDibujo *g = VentanaGraficaActual();
    if (g)
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -4000, 4000);
    MarcaRaices(m_raizPedida, 1, m_numRaicesPedidas);
    Cmbraices()->addItem(QStringLiteral("Las raíces reales son:"));
    for (int i = 1; i <= m_numRaicesPedidas; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_raizPedida[static_cast<std::size_t>(i)])));
    const int primerSigno = rt::CInt(10.0 * rt::Rnd()) % 2 == 0 ? 1 : -1;
    // With no graph window the bands start at -10, the left end of the scale used above.
    const double inicio = g ? g->picejGraf().MinX() : -10;
    // m_bandas keeps what prueba needs: the number of distinct roots, those roots from index 1,
    // and the sign of each band.
    m_bandas = PoneBandaConSigno(inicio, 3, m_raizPedida, m_numRaicesPedidas, primerSigno, "p", EstiloSigno,
                                 *Cmbraices());
}

std::optional<Rechazo> frmConPosi::prueba(const PoliPtr &a)
{
    const int k = m_bandas.numDistintas;
    std::vector<double> &R = m_bandas.raizDistinta;
    // A polynomial of degree below k cannot vanish at k distinct points, so this rejects before
    // any root finding.
    if (a->Grado() < k)
        return Rechazo{FilaError::GradoMenorQueRaices, ""};
    // Each required root stands for its cluster of zeros, which holds the
    // multiplicity drawn (or fewer zeros) unless the answer vanishes there
    // exactly at least as often; any real root left over is another one.
    std::vector<Racional> pedidas;
    std::vector<CerosPedidos> multiplicidades;
    // Each distinct root's multiplicity is its count among the drawn roots: drawn -2, 1, 1 gives k
    // = 2 with counts 1 and 2.
    for (int j = 1; j <= k; ++j) {
        pedidas.push_back(Racional::DesdeDouble(R[static_cast<std::size_t>(j)]));
        multiplicidades.push_back(CerosPedidos::Veces(static_cast<int>(
            std::count(m_raizPedida.begin() + 1, m_raizPedida.begin() + 1 + m_numRaicesPedidas,
                       static_cast<std::int16_t>(R[static_cast<std::size_t>(j)])))));
    }
    const Racional tolerancia = Racional::DesdeDouble(1e-6);
    // The three checks share the answer's zeros, isolated once.
    const std::shared_ptr<const PoliTecleado> tecleado = a->Tecleado();
    CerosComplejos ceros(a->Exacto(), tecleado.get());
    if (const std::optional<std::size_t> j = calculos::PrimeraSinCumplir(ceros, pedidas, tolerancia))
        return Rechazo{FilaError::NoEsRaizDeSuPolinomio, Texto(R[*j + 1])};
    // Writes the last distinct root plus one (3 gives 4) into the entry after it; the sign
    // rejection below reads R at banda + 1, which for banda equal to k is this entry. R refers
    // into m_bandas, so the write stays.
    R[static_cast<std::size_t>(k + 1)] = R[static_cast<std::size_t>(k)] + 1;
    if (calculos::TieneOtraRaizReal(ceros, pedidas, tolerancia, multiplicidades))
        return Rechazo{FilaError::OtrasRaicesReales, ""};
    // Each band's sign on the whole band between the roots its ends
    // account for.
    if (const std::optional<int> banda =
            calculos::BandaConOtroSigno(ceros, pedidas, m_bandas.signoBanda, tolerancia, multiplicidades))
        return Rechazo{FilaError::SignoEquivocadoEnBanda, Texto(R[static_cast<std::size_t>(*banda + 1)])};
    return std::nullopt;
}

void frmConPosi::remarca()
{
    MarcaRaices(m_raizPedida, 1, m_numRaicesPedidas);
}
