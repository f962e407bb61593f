#include "ConstruccionGrafica.h"

#include "CatalogoEjercicios.h"
#include "ColorRgb.h"
#include "ContextoVentana.h"
#include "ControlesHub.h"
#include "GestorVentanas.h"
#include "frmGrafica2.h"

#include "Sesion.h"
#include "GraficaConcepto.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"
#include "dibujo.h"
#include "modTexto.h"

#include "QBColor.h"

#include "PictureEjes.h"
#include "RichTextBox.h"
#include "Usc.h"

#include <QFrame>
#include <QLabel>

#include <utility>

namespace {
frmGrafica2 *Grafica()
{
    return GestorVentanas::instancia().existente<frmGrafica2>();
}
} // namespace

ConstruccionGrafica::ConstruccionGrafica(Sesion &sesion, ControlesHub &controles, ContextoVentana &contexto,
                                         std::function<void(bool)> ponZoom)
    : m_sesion(sesion), m_controles(controles), m_contexto(contexto), m_ponZoom(std::move(ponZoom))
{
}

void ConstruccionGrafica::inicia()
{
    if (!m_sesion.PoliActual)
        return;
    PanelConceptos &panel = m_controles.panel();
    m_controles.menus().PoneEstado(EstadoHub::Construccion);
    panel.CmdGraficar->Enabled(false);
    panel.FraConceptos->show();
    panel.UCMarcoMedio->show();
    m_controles.ocultaLogos();

    if (frmGrafica2 *g = Grafica()) {
        // The graph is the secret of the game: no curve, no read-out of P.
        g->RecorreGraf(false);
        g->MuestraGrafica();
        g->fraGrafiConcepto()->hide();
        g->picejGraf().Limpia();
        g->Picejegraf2().Limpia();
        g->PicejeGraf3().Limpia();
        MuestraEscalaEjes(*m_sesion.PoliActual);

        DibujaLeyendaCurvas();
    }

    panel.Lblconceptos1->setText(QStringLiteral("Elige el concepto que deseas resolver:"));
    m_sesion.ConceptoResuelto.fill(false);
    panel.lista().restablece([](int k) { return HayEjercicio(k); });
    // No curve to look at closer while the graph is being built.
    m_ponZoom(false);
    // The caption comes back when the construction is left.
    if (!m_tituloElegido)
        m_tituloElegido = m_contexto.titulo;
    m_contexto.titulo = "Quorvane: Construye gráfica";
    m_contexto.aplica();
}

void ConstruccionGrafica::cancela()
{
    PanelConceptos &panel = m_controles.panel();
    // The construction's exercises go with it, each popping its context.
    CierraEjerciciosDe(panel.lista());
    panel.FraConceptos->hide();
    m_controles.MuestraLogos();
    panel.UCMarcoMedio->hide();
    m_controles.menus().PoneEstado(EstadoHub::Elegido);
    if (frmGrafica2 *g = Grafica())
        g->RestauraDiseno();
    m_sesion.ConceptoResuelto.fill(false);
    m_sesion.ConceptoActual = 0;
    m_ponZoom(false);
    // The hub's own caption again, not the construction's.
    if (m_tituloElegido)
        m_contexto.titulo = *std::exchange(m_tituloElegido, std::nullopt);
    m_contexto.aplica();
}

void ConstruccionGrafica::compruebaTodoResuelto()
{
    // Only the construction reveals its graph: the flags of one finished
    // earlier outlive it ("Regresar a Inicio" keeps them), and a hub that
    // starts afresh has no graph to show or zoom on.
    if (m_controles.panel().UCMarcoMedio->isHidden() || !m_sesion.PoliActual)
        return;
    for (bool resuelto : m_sesion.ConceptoResuelto)
        if (!resuelto)
            return;
    if (frmGrafica2 *g = Grafica(); g && m_sesion.PoliActual)
        GraficaPolinomio(*m_sesion.PoliActual->Polin(), g->picejGraf(), rt::QBColor(3), 13);
    m_controles.panel().Lblconceptos1->setText(QString::fromStdString(TextoInstrucciones(Instruccion::CaminoTerminado, "")));
    m_controles.panel().CmdGraficar->Enabled(false);
    m_ponZoom(true);
    m_contexto.aplica();
}

void ConstruccionGrafica::marcaConceptosResueltos()
{
    frmGrafica2 *g = Grafica();
    if (!g || !m_sesion.PoliActual)
        return;
    g->fraGrafiConcepto()->hide();
    g->picejGraf().Limpia();
    MuestraEscalaEjes(*m_sesion.PoliActual);
    if (m_sesion.ConceptoResuelto[0] && m_sesion.PoliActual->Cuenta(0) > 0)
        for (const RaizPtr &r : *m_sesion.PoliActual)
            if (r->tipopol() == 0)
                MarcaAbscisas(r->Raiz(), 0, 5, false, Rgb(0, 255, 0));
    if (m_sesion.ConceptoResuelto[5]) {
        const ResultadoRaices criticos = RaicesDistintas(*m_sesion.PoliActual);
        for (double x : criticos.raices)
            MarcaAbscisas(x, OrdenadaCurva(*m_sesion.PoliActual->Polin(), x), 5, false, Rgb(0, 0, 255));
    }
}

void ConstruccionGrafica::grafica()
{
    if (!m_sesion.PoliActual || !m_sesion.PoliActual->Polin())
        return;
    PanelConceptos &panel = m_controles.panel();
    const Collpolinomio &p = *m_sesion.PoliActual->Polin();
    const PoliPtr q = PoliConcepto(m_sesion.ConceptoActual, p, *m_sesion.PoliActual->Polder1());
    bool once = true;
    for (int i = 0; i <= 10; ++i)
        once = once && m_sesion.ConceptoResuelto[static_cast<std::size_t>(i)];
    frmGrafica2 *g = Grafica();
    if (once) {
        if (g)
            GraficaPolinomio(p, g->picejGraf(), rt::QBColor(3), 13);
        panel.Lblconceptos1->setText(QString::fromStdString(TextoInstrucciones(Instruccion::GraficaDefinida, "")));
        panel.CmdGraficar->Enabled(false);
        m_ponZoom(true);
    } else {
        if (g) {
            GraficaPolinomio(*q, g->picejGraf(), rt::QBColor(1), 13);
            q->Despliega(*g->RtfDasPoli2(), "");
            g->MuestraGrafiConcepto(6600, 0);
        }
        if (const std::int16_t n = MensajeConcepto(m_sesion.ConceptoActual))
            MuestraError(m_sesion, "", n);
        marcaConceptosResueltos();
    }
    // Stays on the hub's own context: no push of its own at every press,
    // and the caption still names the construction.
    m_contexto.barra[4] = false;
    m_sesion.EstadoBarra[4] = false;
    m_contexto.ayuda = Ayuda::Panel;
    m_contexto.apoyo = Apoyo::Polinomio;
    m_contexto.aplica();
}
