/*
 * Runs a line problem on the graph in one of three ways. With mnuMaquinaPropone, Quorvane draws a
 * random polynomial and picks the abscissa with EligeAbscisa. With mnuProponePoli, the student
 * gives a polynomial in the entry window, alRecibirPolinomio takes it, and the abscissa is typed
 * into fraPunto. With mnuRectaPunto, Quorvane draws a random line with an abscissa, and the answer
 * is a polynomial. Datos supplies the titles, instruction numbers, help topics and bar settings.
 * m_abscisa and m_rectaDada carry state from the chosen way to the Enter handler. That handler
 * parses the answer, judges it with juzgaRecta or juzgaPolinomio, and on success draws it, reports
 * success, leaves and reopens.
 */
#include "VentanaRecta.h"

#include "ControlesProblema.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "CalculoAparte.h"
#include "CreaFuncPolin.h"
#include "EntradaNumerica.h"
#include "EntradaPolinomio.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"
#include "generapoli.h"
#include "modTexto.h"

#include "Azar.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "TextoNumero.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
QString Texto(std::int16_t n)
{
    // Instruction text for number n, with an empty second argument.
    return QString::fromStdString(TextoInstrucciones(n, ""));
}

// A number as Str writes it: a blank before it when it is not negative.
QString Str(double x)
{
    // The blank keeps a non-negative number spaced from the text it follows, where a negative one
    // shows its sign.
    return QString::fromStdString((x >= 0 ? " " : "") + rt::CStr(x));
}

} // namespace

VentanaRecta::VentanaRecta(Sesion &sesion, Datos datos)
    : VentanaProblema(sesion)
    , m_datos(std::move(datos))
{
    setWindowTitle(QString::fromStdString(m_datos.tituloVentana));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QMenuBar(this);
    // Keeps the menu bar inside the window rather than moving it to a platform's native bar.
    barra->setNativeMenuBar(false);
    v->setMenuBar(barra);
    m_mnuOpciones = barra->addMenu(QStringLiteral("Elige una opción"));
    m_mnuOpciones->menuAction()->setObjectName(QStringLiteral("mnuOpciones"));
    m_mnuMaquinaPropone = m_mnuOpciones->addAction(QStringLiteral("&Quorvane propone el problema"));
    m_mnuProponePoli = m_mnuOpciones->addAction(QStringLiteral("El &usuario propone un polinomio"));
    m_mnuRectaPunto = m_mnuOpciones->addAction(QStringLiteral("Quorvane propone la &recta y el punto"));
    QMenu *regreso = barra->addMenu(QStringLiteral("&Regresar"));
    m_mnuAnterior = regreso->addAction(QStringLiteral("al menú &anterior"));
    m_mnuInicio = regreso->addAction(QStringLiteral("al &inicio"));

    auto *fraTitulo = new QFrame(this);
    fraTitulo->setObjectName(QStringLiteral("fraTitulo"));
    fraTitulo->setFrameShape(QFrame::StyledPanel);
    auto *filaTitulo = new QHBoxLayout(fraTitulo);
    m_lbltitulo = Rotulo(QString(), fraTitulo, 14, true);
    m_lbltitulo->setText(m_datos.titulo);
    filaTitulo->addWidget(m_lbltitulo);
    v->addWidget(fraTitulo);

    // The explanation until an exercise is chosen.
    m_lblDeri = Rotulo(QString(), this, 14, true);
    // This heading and the explanation under it show only until trabaja hides them.
    m_lblDeri->setText(QStringLiteral("AVISO"));
    m_lblDeri->setAlignment(Qt::AlignCenter);
    v->addSpacing(20);
    v->addWidget(m_lblDeri);
    m_marcoDeri = Marco(this, QStringLiteral("UCMarcoDeri"));
    auto *explicacion = new QVBoxLayout(m_marcoDeri);
    m_lblGrafiCon = Rotulo(QString(), m_marcoDeri, 12, true);
    explicacion->addWidget(m_lblGrafiCon);
    v->addWidget(m_marcoDeri);

    // The work: the polynomial or line shown, the answer, the abscissa.
    m_marcoMedio = Marco(this, QStringLiteral("UCMarcoMedio"));
    auto *trabajo = new QVBoxLayout(m_marcoMedio);
    // Label roles: 0 is the prefix of the answer row, 1 the instruction, 2 the abscissa text, and
    // 3 (moved into fraPunto below) the request for an abscissa.
    for (std::size_t i = 0; i < m_lblRecTan.size(); ++i) {
        m_lblRecTan[i] = Rotulo(QString(), m_marcoMedio);
        m_lblRecTan[i]->setObjectName(QStringLiteral("LblRecTan%1").arg(i));
    }
    // The prefix stays on one line beside the answer box.
    m_lblRecTan[0]->setWordWrap(false);
    m_lblRecTan[0]->setText(QStringLiteral(" y = "));
    m_lblRecTan[2]->setWordWrap(false);
    auto *filaPoli = new QHBoxLayout;
    m_lbldaspolip = Rotulo(QString(), m_marcoMedio, 10, true);
    m_lbldaspolip->setWordWrap(false);
    m_lbldaspolip->setText(QStringLiteral("P(x) ="));
    m_rtfDasPoli2 = new RichTextBox(m_marcoMedio);
    m_rtfDasPoli2->setObjectName(QStringLiteral("RtfDasPoli2"));
    m_rtfDasPoli2->SetLocked(true);
    m_rtfDasPoli2->SetMuestraPolinomio(true);
    filaPoli->addWidget(m_lbldaspolip);
    filaPoli->addWidget(m_rtfDasPoli2, 1);
    trabajo->addLayout(filaPoli);
    trabajo->addWidget(m_lblRecTan[1]);
    trabajo->addWidget(m_lblRecTan[2]);
    auto *filaRespuesta = new QHBoxLayout;
    m_caja = new RichTextPolin(m_marcoMedio);
    m_caja->setObjectName(QStringLiteral("RtpPidePoliR"));
    m_caja->setFixedHeight(44);
    filaRespuesta->addWidget(m_lblRecTan[0]);
    filaRespuesta->addWidget(m_caja, 1);
    trabajo->addLayout(filaRespuesta);
    auto *botones = new QHBoxLayout;
    m_cmdListo = Boton(QStringLiteral("Listo"), QStringLiteral("cmdListo"), m_marcoMedio);
    m_cmdBorrar = Boton(QStringLiteral("Borrar"), QStringLiteral("cmdBorrar"), m_marcoMedio);
    m_cmdCancelar = Boton(QStringLiteral("Cancelar"), QStringLiteral("cmdCancelar"), m_marcoMedio);
    for (Usc *b : {m_cmdListo, m_cmdBorrar, m_cmdCancelar})
        botones->addWidget(b);
    trabajo->addLayout(botones);
    m_fraPunto = new QFrame(m_marcoMedio);
    m_fraPunto->setObjectName(QStringLiteral("fraPunto"));
    m_fraPunto->setFrameShape(QFrame::StyledPanel);
    auto *punto = new QVBoxLayout(m_fraPunto);
    // Label 3 was made inside m_marcoMedio and is reparented so it moves and hides with the point
    // frame.
    m_lblRecTan[3]->setParent(m_fraPunto);
    punto->addWidget(m_lblRecTan[3]);
    auto *filaPunto = new QHBoxLayout;
    filaPunto->addWidget(new QLabel(QStringLiteral("x ="), m_fraPunto));
    m_cajaPunto = new UCDextavo(m_fraPunto);
    m_cajaPunto->setObjectName(QStringLiteral("UCCajaPunto"));
    m_cajaPunto->HayInfinito(false);
    m_cmdListoPunto = Boton(QStringLiteral("Listo"), QStringLiteral("cmdListoPunto"), m_fraPunto);
    filaPunto->addWidget(m_cajaPunto, 1);
    filaPunto->addWidget(m_cmdListoPunto);
    punto->addLayout(filaPunto);
    trabajo->addWidget(m_fraPunto);
    v->addWidget(m_marcoMedio);

    // The value of P, or of P', at any x.
    m_fraHerramienta = new QGroupBox(QStringLiteral("Herramienta"), this);
    auto *zona = new QVBoxLayout(m_fraHerramienta);
    OpcionesHerramientas opciones;
    opciones.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
    opciones.derivada = 1;
    opciones.soloPunto = true;
    m_herramientas = new PanelHerramientas(sesion, opciones, m_fraHerramienta);
    m_herramientas->PuntoConFormato(true);
    zona->addWidget(m_herramientas);
    v->addWidget(m_fraHerramienta);
    v->addStretch(1);

    connect(m_mnuMaquinaPropone, &QAction::triggered, this, &VentanaRecta::mnuMaquinaPropone_Click);
    connect(m_mnuProponePoli, &QAction::triggered, this, &VentanaRecta::mnuProponePoli_Click);
    connect(m_mnuRectaPunto, &QAction::triggered, this, &VentanaRecta::mnuRectaPunto_Click);
    connect(m_mnuAnterior, &QAction::triggered, this, &VentanaRecta::sale);
    connect(m_mnuInicio, &QAction::triggered, this, &VentanaRecta::reinicia);
    connect(m_caja, &RichTextPolin::TeclaEnter, this, &VentanaRecta::RtpPidePoliR_TeclaEnter);
    AvisaPegadoRechazado(sesion, *m_caja);
    // Listo goes through the box's own Acepta rather than calling the Enter handler directly.
    connect(m_cmdListo, &Usc::Click, this, [this](int) { m_caja->Acepta(); });
    connect(m_cmdBorrar, &Usc::Click, this, [this](int) { cmdBorrar_Click(); });
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
    connect(m_cmdListoPunto, &Usc::Click, this, [this](int) { cmdListoPunto_Click(); });
    // Enter in the abscissa box does what its Listo does.
    connect(m_cajaPunto, &UCDextavo::TeclaEnter, this, &VentanaRecta::cmdListoPunto_Click);
    PanelHerramientas *h = m_herramientas;
    connect(h->cajaPunto(), &UCDextavo::TeclaEnter, h, [h] { h->cmdListoPuntual_Click(1); });
    // The tool's two options go through opcionHerramienta so the tool's captions change with the
    // choice.
    for (int i = 0; i < 2; ++i)
        connect(h->OptPuntPolioDeri(i), &QRadioButton::clicked, this, [this, i] { opcionHerramienta(i); });
}

// Each load resets the window to the explanation. Every button is disabled and the answer box
// locked until one of the menu ways starts the work.
void VentanaRecta::alCargar()
{
    colocaEnPanel();
    m_marcoMedio->hide();
    m_fraHerramienta->hide();
    m_marcoDeri->show();
    m_lblDeri->show();
    m_lblGrafiCon->setText(Texto(m_datos.introduccion));
    m_fraPunto->hide();
    sesion().PidePoliDesdeEjercicio = true;
    for (Usc *b : {m_cmdListo, m_cmdBorrar, m_cmdCancelar, m_herramientas->cmdListoPuntual(),
                   m_herramientas->cmdLimpiaPuntual()})
        b->Enabled(false);
    m_caja->Locked(true);
    opcionHerramienta(0);

    // The Datos bar entries are written into the session before entraPantalla copies its bar
    // state, so the pushed context carries them. at() throws for a button index out of range.
    for (const auto &[boton, valor] : m_datos.barra)
        sesion().EstadoBarra.at(static_cast<std::size_t>(boton)) = valor;
    entraPantalla(Ayuda::RectasInicio, m_datos.apoyo, m_datos.tituloVentana);
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->RestauraDiseno();
}

// setChecked does not emit clicked, so the tool's click handler is called by hand to follow the
// new choice.
void VentanaRecta::opcionHerramienta(int indice)
{
    m_herramientas->OptPuntPolioDeri(indice)->setChecked(true);
    m_herramientas->OptPuntPolioDeri_Click(indice);
    if (indice == 0)
        m_herramientas->PoneRotulosPunto(QStringLiteral("Evaluación puntual del polinomio"), QStringLiteral("P("));
    else
        m_herramientas->PoneRotulosPunto(QStringLiteral("Evaluación puntual de la derivada"), QStringLiteral("P´("));
}

// The options menu is disabled once work starts, so a second problem cannot begin; the work ends
// only through sale or Cancelar.
void VentanaRecta::trabaja(std::int16_t instruccion)
{
    m_mnuOpciones->setEnabled(false);
    m_marcoDeri->hide();
    m_lblDeri->hide();
    m_marcoMedio->show();
    m_fraHerramienta->show();
    m_lblRecTan[1]->setText(Texto(instruccion));
}

void VentanaRecta::HabilitaMandos()
{
    for (Usc *b : {m_cmdListo, m_cmdBorrar, m_cmdCancelar, m_herramientas->cmdListoPuntual(),
                   m_herramientas->cmdLimpiaPuntual()})
        b->Enabled(true);
}

void VentanaRecta::mnuMaquinaPropone_Click()
{
    HabilitaMandos();
    trabaja(m_datos.instruccionRecta);
    // With Rnd below 1, the degree runs from 2 to 7, u from 0 to 1 and v from 0 to 2.
    const auto grado = static_cast<std::int16_t>(rt::Int(rt::Rnd() * 6 + 2));
    const auto u = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
    const auto v = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
    const PoliPtr P = DamePolinomioProblema(grado, u, v);
    sesion().PoliActual = CreaFuncPolin(P);
    P->Despliega(*m_rtfDasPoli2, "");
    // The order matters: EligeAbscisa reads the new PoliActual's range, and GraficaConPunto and
    // the label need m_abscisa.
    EligeAbscisa();
    GraficaConPunto();
    m_lblRecTan[2]->setText(Texto(Instruccion::EnAbscisa) + Str(m_abscisa));
    rotulaRespuesta();
    ponAyuda(m_datos.ayudaTrabajo, m_datos.apoyo);
    m_caja->Locked(false);
    m_caja->setFocus();
}

void VentanaRecta::mnuRectaPunto_Click()
{
    const auto u = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
    const auto v = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
    // Degree 1, so the given function is a line.
    const PoliPtr recta = DamePolinomioProblema(1, u, v);
    sesion().PoliActual = CreaFuncPolin(recta);
    recta->Despliega(*m_rtfDasPoli2, "");
    const double r1 = rt::Rnd();
    const double r2 = rt::Rnd();
    const double s = rt::RedondeaPar(10 * r1);
    // s sets the sign (even gives positive) and Int(6·r2) the size, from 0 to 5. For example, r1 =
    // 0.34 gives s = 3, which is odd, and r2 = 0.7 gives 4, so the abscissa is -4.
    m_abscisa = rt::Int(6 * r2) * (std::fmod(s, 2.0) == 0.0 ? 1 : -1);
    GraficaConPunto();
    trabaja(m_datos.instruccionDado);
    // The captions swap: the given line is "y =" and the answer row is "P(x) =".
    m_lbldaspolip->setText(QStringLiteral("y = "));
    m_lblRecTan[0]->setText(QStringLiteral("P(x) ="));
    m_lblRecTan[2]->setText(Texto(Instruccion::EnAbscisa) + QString::fromStdString(rt::CStr(m_abscisa)));
    HabilitaMandos();
    // The tool evaluates the line (and, for the tangent, its slope).
    opcionHerramienta(0);
    m_herramientas->PoneRotulosPunto(m_datos.herramientaRecta, QStringLiteral("y("));
    // Whether the tool's P / P' options show depends on Datos.
    for (int i = 0; i < 2; ++i)
        m_herramientas->OptPuntPolioDeri(i)->setVisible(!m_datos.ocultaOpcionesRecta);
    // This flag makes the Enter handler judge the answer with juzgaPolinomio instead of
    // juzgaRecta.
    m_rectaDada = true;
    ponAyuda(Ayuda::Polinomio, m_datos.apoyoRectaDada);
    m_caja->Locked(false);
    m_caja->setFocus();
}

void VentanaRecta::mnuProponePoli_Click()
{
    pidePoliAlumno();
}

void VentanaRecta::alRecibirPolinomio()
{
    // Returns silently when no polynomial was taken.
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    trabaja(m_datos.instruccionPolinomio);
    GraficaPoliActual();
    m_lblRecTan[3]->setText(Texto(m_datos.pideAbscisa));
    sesion().PoliActual->Polin()->Despliega(*m_rtfDasPoli2, "");
    // The answer box stays locked; only cmdListoPunto unlocks it, once an abscissa is accepted.
    m_fraPunto->show();
    m_cajaPunto->Caja()->setFocus();
    ponAyuda(m_datos.ayudaTrabajo, m_datos.apoyo);
}

void VentanaRecta::cmdListoPunto_Click()
{
    // Ignored when there is no polynomial, when the point frame is already hidden, or when the
    // validation result is 1 or more.
    if (!sesion().PoliActual || m_fraPunto->isHidden() || ValidaCajaNumerica(sesion(), *m_cajaPunto) >= 1)
        return;
    m_abscisa = m_cajaPunto->NumAceptado();
    m_fraPunto->hide();
    GraficaConPunto();
    HabilitaMandos();
    m_lblRecTan[1]->setText(Texto(m_datos.instruccionRecta));
    // The abscissa is shown as the student typed it, not reformatted.
    m_lblRecTan[2]->setText(Texto(Instruccion::EnAbscisa) + m_cajaPunto->Text());
    rotulaRespuesta();
    m_caja->Locked(false);
    m_caja->setFocus();
}

void VentanaRecta::EligeAbscisa()
{
    const CollFuncPolin &f = *sesion().PoliActual;
    // k is a step that grows with the graph's width, and the abscissa is a multiple of it (zero
    // included). For example, with Xmin -6 and Xmax 7, k = RedondeaPar(1.8) = 2. If r2 = 0.5, a
    // positive choice gives Int(3.5)·2 = 6 and a negative one gives Int(-3)·2 = -6.
    const double k = rt::RedondeaPar((f.Xmax() - f.Xmin()) / 10 + 0.5);
    const double s = rt::RedondeaPar(10 * rt::Rnd());
    const bool positivo = std::fmod(s, 2.0) == 0.0;
    const double r2 = rt::Rnd();
    m_abscisa = rt::Int(r2 * (positivo ? f.Xmax() : f.Xmin())) * k;
}

void VentanaRecta::GraficaConPunto()
{
    const CollFuncPolin &f = *sesion().PoliActual;
    const Collpolinomio &p = *f.Polin();
    const double a = m_abscisa;
    const double ya = ValorExacto(p, a);
    // Widened, where need be, to show the point.
    const double xmin = std::min({1.5 * a, f.Xmin(), f.Xmax()});
    const double xmax = std::max({1.5 * a, f.Xmin(), f.Xmax()});
    const double ymin = std::min({1.2 * ya, f.Ymin(), f.Ymax()});
    const double ymax = std::max({1.2 * ya, f.Ymin(), f.Ymax()});
    PictureEjes *graf = muestraGrafica();
    if (!graf)
        return;
    MuestraEscalaRecuadro(*graf, xmin, xmax, ymin, ymax);
    GraficaPolinomio(p, *graf, rt::QBColor(3), 13);
    // The mark is placed at the curve's ordinate as read from the drawn graph.
    MarcaAbscisas(a, OrdenadaCurva(p, *graf, a), 5, false, m_datos.colorPunto);
}

void VentanaRecta::GraficaPoliActual()
{
    PictureEjes *graf = muestraGrafica();
    if (!graf)
        return;
    // Uses the function's own scale; no point needs to be fitted in yet.
    MuestraEscalaEjes(*sesion().PoliActual);
    GraficaPolinomio(*sesion().PoliActual->Polin(), *graf, rt::QBColor(3), 13);
}

void VentanaRecta::RtpPidePoliR_TeclaEnter()
{
    if (!sesion().PoliActual)
        return;
    bool vacia = false;
    // Returns when the box is empty.
    CajaVacia(sesion(), *m_caja, vacia);
    if (vacia)
        return;
    // Returns when the typed text does not parse; m_poliTecleado holds the parsed answer from here
    // on.
    if (CajaPoliConError(sesion(), *m_caja, m_poliTecleado, Lectura::Analizada))
        return;
    const FuncPolinPtr f = RegistroAparte(sesion(), m_poliTecleado);
    // The answer is registered as a function of its own, then judged at m_abscisa. A line problem
    // expects a polynomial through the given point, and a polynomial problem expects a line.
    const Juicio juicio = m_rectaDada ? juzgaPolinomio(*f, m_abscisa) : juzgaRecta(*f, m_abscisa);
    if (juicio.error) {
        // Some errors flash the typed curve while the message shows. In every error case the box
        // is unlocked for another try.
        if (juicio.destello)
            errorConDestello(*m_poliTecleado, juicio.error);
        else
            MuestraError(sesion(), "", juicio.error);
        m_caja->Locked(false);
        m_caja->setFocus();
        return;
    }
    dibujaAcierto(*m_poliTecleado);
    MuestraExito(sesion(), exito());
    // After a correct answer, the window leaves and reopens, just as Cancelar does.
    cmdCancelar_Click();
}

void VentanaRecta::dibujaAcierto(const Collpolinomio &t)
{
    if (PictureEjes *graf = superficie())
        GraficaPolinomio(t, *graf, rt::QBColor(1), 13);
}

void VentanaRecta::cmdBorrar_Click()
{
    m_caja->Text(QString());
    m_caja->Locked(false);
    m_caja->setFocus();
}

void VentanaRecta::cmdCancelar_Click()
{
    // Leaves to the hub first, then calls reabre.
    sale();
    reabre();
}

Racional VentanaRecta::Pendiente(const Collpolinomio &t)
{
    // Read from t's exact form, so the result is a Racional rather than a double.
    return t.Exacto().Coeficiente(1);
}

Racional VentanaRecta::Ordenada(const Collpolinomio &t)
{
    // Like Pendiente, read from t's exact form, here coefficient 0.
    return t.Exacto().Coeficiente(0);
}
