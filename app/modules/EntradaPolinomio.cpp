#include "EntradaPolinomio.h"

#include "CalculoAparte.h"
#include "ClsParserPoli.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "Utilerias.h"
#include "Ventanas.h"

#include "Grid.h"
#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "Twips.h"
#include "UCDextavo.h"

#include "Azar.h"
#include "Entero16.h"

#include <algorithm>
#include <cmath>

namespace {
// Parser codes with a row of their own in the error table (ErrorGenerico +
// code): 1 to 28, and those for parentheses nested too deep and for
// coefficients too long.
constexpr int UltimoCodigoConFila = ClsParserPoli::CodigoGradoExcesivo;
// The start-up check of the table reaches every row the parser shows.
static_assert(ErrorGenerico + std::max({UltimoCodigoConFila, ClsParserPoli::CodigoAnidamiento,
                                        ClsParserPoli::CodigoCoeficientesLargos})
              <= UltimoErrorUsado);

// A box counts as hidden only when it was hidden on purpose: one in a
// window not shown yet is as visible as the window will be.
bool Oculta(const QWidget &caja)
{
    return caja.isHidden() && caja.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The common part of the empty-box check; desbloquea unlocks the box.
template <typename Desbloquea>
void RevisaVacia(const Sesion &sesion, QWidget &caja, bool textoVacio, Desbloquea desbloquea, bool &vacia)
{
    const bool par = rt::EnteroAzar0(20) % 2 == 0; // drawn at every call
    if (Oculta(caja)) {
        vacia = true;
        return;
    }
    if (!textoVacio) {
        vacia = false;
        return;
    }
    MuestraError(sesion, "", par ? FilaError::CajaVacia : FilaError::FaltaPolinomio);
    desbloquea();
    caja.setFocus();
    vacia = true;
}
} // namespace

std::string LugarRechazado(const QString &pegado, int posicion)
{
    const qsizetype n = pegado.size();
    if (posicion < 0 || posicion >= n)
        return {};
    const QChar c = pegado.at(posicion);
    const bool par = c.isHighSurrogate() && posicion + 1 < n && pegado.at(posicion + 1).isLowSurrogate();
    QString texto;
    if (c == QLatin1Char('\t'))
        texto = QStringLiteral("un tabulador");
    else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
             || c == QChar::ParagraphSeparator)
        texto = QStringLiteral("un salto de línea");
    else if (c.isSpace())
        texto = QStringLiteral("un espacio");
    else if (!c.isPrint() && !par)
        texto = QStringLiteral("un carácter que no se ve (U+%1)")
                    .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    else
        texto = QStringLiteral("el carácter «%1»").arg(pegado.mid(posicion, par ? 2 : 1));
    if (posicion == 0)
        return (texto + QStringLiteral(", al principio de lo que pegó.")).toStdString();
    // What stands before it, as the student sees it: a dozen characters,
    // never half of one.
    constexpr int Antes = 12;
    int desde = std::max(0, posicion - Antes);
    if (desde > 0 && pegado.at(desde).isLowSurrogate())
        ++desde;
    const QString corte = desde > 0 ? QStringLiteral("…") : QString();
    return (texto + QStringLiteral(", justo después de «") + corte + pegado.mid(desde, posicion - desde)
            + QStringLiteral("».")).toStdString();
}

void AvisaPegadoRechazado(const Sesion &sesion, RichTextPolin &caja)
{
    QObject::connect(&caja, &RichTextPolin::PegadoRechazado, &caja,
                     [&sesion, &caja](const QString &pegado, int posicion) {
                         MuestraError(sesion, LugarRechazado(pegado, posicion), FilaError::PegadoRechazado);
                         caja.setFocus();
                     });
}

std::int16_t FilaErrorParser(int codigo)
{
    if ((codigo >= 1 && codigo <= UltimoCodigoConFila) || codigo == ClsParserPoli::CodigoAnidamiento
        || codigo == ClsParserPoli::CodigoCoeficientesLargos)
        return static_cast<std::int16_t>(ErrorGenerico + codigo);
    return FilaError::EscrituraPolinomio; // a general writing error
}

int PosicionCursorError(const std::string &lineal, int posError)
{
    int exponentes = 0;
    // posError is an offset; a "^" counts when its position, counted from
    // 1, lies below it.
    for (int i = 0; i + 1 < posError && i < static_cast<int>(lineal.size()); ++i)
        if (lineal[static_cast<std::size_t>(i)] == '^')
            ++exponentes;
    return std::max(0, posError - 3 * exponentes);
}

void LeeCajaPoli(Sesion &sesion, RichTextPolin &caja, PoliPtr &p, Lectura lectura, const RebasaCota &rebasa)
{
    p.reset();
    // Positions count characters; the linear text is ASCII but for the
    // separator, so counting bytes of its Latin-1 form is the same.
    const QString lineal = caja.CadPol();
    int posicion = 0;
    const int codigo = ParserPoli().Polinomio(lineal.toStdString(), p, posicion);
    std::int16_t fila = codigo == 0 ? 0 : FilaErrorParser(codigo);
    // A text whose analysis would take too long: its roots lie too close to
    // tell apart in time. The parser left the position at the end of the
    // text.
    if (codigo == 0 && lectura == Lectura::Analizada && (rebasa ? rebasa(p) : AnalisisAparte(sesion, p))) {
        fila = FilaError::RaicesDemasiadoJuntas;
        p = Collpolinomio::Nuevo();
    }
    if (fila == 0)
        return;
    sesion.ErrorPoli = true;
    MuestraError(sesion, "", fila);
    caja.SelStart(PosicionCursorError(caja.CadPol().toLatin1().toStdString(), posicion));
}

bool CajaPoliConError(Sesion &sesion, RichTextPolin &caja, PoliPtr &p, Lectura lectura)
{
    LeeCajaPoli(sesion, caja, p, lectura);
    if (!sesion.ErrorPoli)
        return false;
    sesion.ErrorPoli = false;
    caja.Locked(false);
    caja.setFocus();
    return true;
}

void CajaVacia(const Sesion &sesion, RichTextPolin &caja, bool &vacia)
{
    RevisaVacia(sesion, caja, caja.Text().isEmpty(), [&] { caja.Locked(false); }, vacia);
}

void CajaVacia(const Sesion &sesion, UCDextavo &caja, bool &vacia)
{
    RevisaVacia(sesion, caja, caja.Text().isEmpty(), [&] { caja.Locked(false); }, vacia);
}

void CajaVacia(const Sesion &sesion, RichTextBox &caja, bool &vacia)
{
    RevisaVacia(sesion, caja, caja.Text().empty(), [&] { caja.SetLocked(false); }, vacia);
}

void PoliIgualError(const Sesion &sesion, const Collpolinomio &p, const Collpolinomio &q, RichTextPolin &caja, bool &igual)
{
    igual = p.Diferente(q, 1E-06)->Cuenta() == 0;
    if (!igual)
        return;
    MuestraError(sesion, "", FilaError::PoliIgual);
    caja.Locked(false);
    caja.setFocus();
}

std::int16_t DecimalesTabla(double desde, double paso)
{
    const double a = std::fabs(100 * desde);
    const double b = std::fabs(100 * paso);
    std::int16_t d = 3;
    if (b >= a && a == 0)
        return d; // a table from 0 needs no more
    double m = b >= a ? a : b;
    while (m < 0.1 && d < 15) {
        m *= 10;
        ++d;
    }
    return d;
}

void LlenaTablaValores(plataforma::Grid &tabla, const Collpolinomio &p, double desde, double paso)
{
    constexpr int Filas = 20;
    const std::int16_t d = DecimalesTabla(desde, paso);
    tabla.SetFontBold(false);
    tabla.SetFontSize(9);
    if (tabla.Rows() < Filas + 1)
        tabla.SetRows(Filas + 1);
    if (tabla.Cols() < 2)
        tabla.SetCols(2);
    // Row 0 holds the window's headings; each column is wide enough for them too.
    int largoX = static_cast<int>(tabla.TextMatrix(0, 0).size());
    int largoY = static_cast<int>(tabla.TextMatrix(0, 1).size());
    for (int i = 1; i <= Filas; ++i) {
        const double x = (i - 1) * paso + desde;
        const QString textoX = QString::fromStdString(NumeroATexto(x, 6, d));
        const QString textoY = QString::fromStdString(NumeroATexto(ValorExacto(p, x), 6, d));
        tabla.SetTextMatrix(i, 0, textoX);
        tabla.SetTextMatrix(i, 1, textoY);
        largoX = std::max(largoX, static_cast<int>(textoX.size()));
        largoY = std::max(largoY, static_cast<int>(textoY.size()));
    }
    tabla.SetColWidth(0, largoX * 120 + 100);
    tabla.SetColWidth(1, largoY * 120 + 100);
}

void PidePolinomio(Sesion &sesion)
{
    sesion.ModoAlgebra = true;
    if (Ventanas().pidePolinomio)
        Ventanas().pidePolinomio(sesion.AnchoPanel + plataforma::TwipsAPixeles(40));
}

void CierraPidePolinomio(Sesion &sesion)
{
    if (Ventanas().cierraPidePolinomio)
        Ventanas().cierraPidePolinomio();
    sesion.ModoAlgebra = false;
}
