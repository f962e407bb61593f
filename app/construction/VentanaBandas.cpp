/*
 * Draws a random set of abscissas with a sign band for each stretch between them, lists them, and
 * judges an answer by the zeros and signs of its first or second derivative. dibujaRequisito fills
 * m_num, m_abscisas and m_bandas, which prueba, errorDeBanda, remarca and dibujaP then read, so it
 * must run first. The test returns the first failure it meets: too low a degree, then a required
 * abscissa that is not a zero, then a band whose sign differs somewhere.
 */
#include "VentanaBandas.h"

#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "CreaFuncPolin.h"
#include "RaicesPedidas.h"
#include "ModCalculos.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"

#include <QComboBox>

VentanaBandas::VentanaBandas(Sesion &sesion, const DatosConstruccion &datos, const DatosBandas &bandas)
    : VentanaConstruccion(sesion, datos)
    , m_datosBandas(bandas)
{
}

void VentanaBandas::dibujaRequisito()
{
    // For a draw r from 0 up to 1 and variedad 3, 3r + 2 runs from 2 to below 5, so Int gives 2, 3
    // or 4 abscissas.
    m_num = static_cast<int>(rt::Int(m_datosBandas.variedad * rt::Rnd() + 2));
    GeneraPoliAleatorio2(static_cast<std::int16_t>(m_num), 10, m_abscisas);
    m_abscisas[0] = 547;
    VentanaDibujo *g = VentanaGraficaActual();
    if (g)
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -4000, 4000);
    remarca();
    Cmbraices()->addItem(m_datosBandas.encabezadoPuntos);
    for (int i = 1; i <= m_num; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_abscisas[static_cast<std::size_t>(i)])));
    // CInt rounds 10r to a whole number from 0 to 10; an even one starts the bands positive, an
    // odd one negative.
    const int primerSigno = rt::CInt(10.0 * rt::Rnd()) % 2 == 0 ? 1 : -1;
    // Without a graph window the strip starts at -10, the left end of the usual x range.
    const double inicio = g ? g->picejGraf().MinX() : -10;
    m_bandas = PoneBandaConSigno(inicio, m_datosBandas.altura, m_abscisas, m_num, primerSigno,
                                 m_datosBandas.tituloFranja, m_datosBandas.estilo, *Cmbraices());
}

void VentanaBandas::remarca()
{
    SenalaAbscisas(m_abscisas, m_num, 200);
}

// Band j runs up to abscissa j + 1: with abscissas -3 and 2, band 0 ends at -3, band 1 at 2, and
// band 2, open to the right, is named by 3.
Rechazo VentanaBandas::errorDeBanda(int j) const
{
    const std::vector<double> &R = m_bandas.raizDistinta;
    // The band's right end; right of the last abscissa, the last plus one.
    const double fin = j < m_num ? R[static_cast<std::size_t>(j + 1)] : R[static_cast<std::size_t>(m_num)] + 1;
    return Rechazo{m_datosBandas.errorSigno, m_datosBandas.prefijoSigno ? Texto(fin) : ""};
}

std::optional<Rechazo> VentanaBandas::prueba(const PoliPtr &a)
{
    const FuncPolinPtr f = CreaFuncPolin(a);
    const Collpolinomio &d = *(m_datosBandas.orden == 1 ? f->Polder1() : f->Polder2());
    const std::vector<double> &R = m_bandas.raizDistinta;
    const int k = m_bandas.numDistintas;
    // A degree-g polynomial's derivative of order orden has degree g - orden and must hold k
    // zeros, so g must be at least k + orden: three abscissas and P'' need degree 5.
    if (a->Grado() < k + m_datosBandas.orden)
        return Rechazo{m_datosBandas.errorGrado, ""};
    // Both checks share the derivative's zeros, isolated once.
    const std::shared_ptr<const PoliTecleado> tecleado = d.Tecleado();
    CerosComplejos ceros(d.Exacto(), tecleado.get());
    // j counts from the copy that starts at R[1], hence R[*j + 1] is the abscissa that failed.
    if (const std::optional<std::size_t> j = calculos::PrimeraSinCumplir(
            ceros, std::vector<double>(R.begin() + 1, R.begin() + 1 + k), m_datosBandas.tolerancia))
        return Rechazo{m_datosBandas.errorCero, Texto(R[*j + 1])};
    // Each band's sign on the whole band, decided exactly: a sign change
    // away from the roots the abscissas account for breaks the band it
    // lies in.
    std::vector<Racional> pedidas;
    for (int j = 1; j <= k; ++j)
        pedidas.push_back(Racional::DesdeDouble(R[static_cast<std::size_t>(j)]));
    // Where the sign changes at an abscissa, its cluster of zeros is odd.
    std::vector<CerosPedidos> cambios;
    for (int j = 1; j <= k; ++j)
        cambios.push_back(m_bandas.signoBanda[static_cast<std::size_t>(j - 1)] !=
                                  m_bandas.signoBanda[static_cast<std::size_t>(j)]
                              ? CerosPedidos::Impar()
                              : CerosPedidos::Par());
    if (const std::optional<int> banda = calculos::BandaConOtroSigno(
            ceros, pedidas, m_bandas.signoBanda, Racional::DesdeDouble(m_datosBandas.tolerancia), cambios))
        return errorDeBanda(*banda);
    return std::nullopt;
}

// Replaces the base drawing: the graph is refitted to p and the abscissa segments and points drawn
// again whatever reajusta holds.
void VentanaBandas::dibujaP(const PoliPtr &p)
{
    DibujaSobreAbscisas(p, m_abscisas, m_num, 200, ColorLineaMarca, datos().colorP);
}
