#pragma once
// What the exercise windows share around a polynomial entry box and the
// table of values: reading the box through the shared parser (a rejected
// text is reported by number and the caret put on the fault), the checks
// before an answer is parsed (an empty box, a second polynomial equal to
// the first), the table of twenty values, and the polynomial window in its
// algebra mode.
#include "Collpolinomio.h"

#include <cstdint>
#include <functional>
#include <string>

class RichTextPolin;
class RichTextBox;
class UCDextavo;
class QString;
class QWidget;
struct Sesion;
namespace plataforma { class Grid; }

// How a box's text is read: parsed only (an answer compared with the
// program's own polynomial), or also analysed as the exercises will
// analyse it (a polynomial the student proposes to work on).
enum class Lectura { Texto, Analizada };

// Whether the analysis of a polynomial read with Lectura::Analizada would
// pass the bound of the work; unset, AnalisisAparte (whose record the next
// RegistroAparte(p) takes).
using RebasaCota = std::function<bool(const PoliPtr &)>;

// Parses the box's accepted linear text into p. On a rejected text: sets
// ErrorPoli, shows the parser's error row (FilaErrorParser) and puts the caret
// where the box shows the fault; p is then an empty polynomial. Analizada:
// a polynomial whose analysis would pass the bound of the work (rebasa) is
// refused with its own row (RaicesDemasiadoJuntas), the caret at the end
// of the text.
void LeeCajaPoli(Sesion &sesion, RichTextPolin &caja, PoliPtr &p, Lectura lectura = Lectura::Texto, const RebasaCota &rebasa = {});
// LeeCajaPoli; true when the text was rejected, and then the box is
// unlocked and focused for a new try (ErrorPoli cleared).
bool CajaPoliConError(Sesion &sesion, RichTextPolin &caja, PoliPtr &p, Lectura lectura = Lectura::Texto);

// A paste the box refuses whole is told as a typed error is, at its fault:
// the error row PegadoRechazado completed by LugarRechazado; the box keeps
// its text and the focus.
void AvisaPegadoRechazado(const Sesion &sesion, RichTextPolin &caja);
// The character at posicion of the pasted text (the whole character, or a
// blank, a tab or a line break named in words) and what stands just before
// it: "el carácter «²», justo después de «3x»."; the last dozen characters
// before it at most.
std::string LugarRechazado(const QString &pegado, int posicion);

// Error row for a parser code (ErrorGenerico + code; a code without a row
// of its own shows the general writing error).
std::int16_t FilaErrorParser(int codigo);
// Caret in the box for an error at position posError (0-based) of the
// linear text: each exponent written before it, "^(" and ")", is three
// characters the box does not show.
int PosicionCursorError(const std::string &lineal, int posError);

// vacia: the box is hidden (no message), or shown and empty (CajaVacia or
// FaltaPolinomio, one of the two at random; the box is unlocked and focused). One
// random draw is made at every call.
void CajaVacia(const Sesion &sesion, RichTextPolin &caja, bool &vacia);
void CajaVacia(const Sesion &sesion, UCDextavo &caja, bool &vacia);
void CajaVacia(const Sesion &sesion, RichTextBox &caja, bool &vacia);

// igual: q equals p term by term within 1E-06; then PoliIgual is shown and
// the box unlocked and focused.
void PoliIgualError(const Sesion &sesion, const Collpolinomio &p, const Collpolinomio &q, RichTextPolin &caja, bool &igual);

// The table of values: rows 1 to 20 x = desde + (i - 1) * paso in column 0
// and P(x) in column 1, with 3 decimals, more when desde or paso is small
// (at most 15); row 0 keeps the window's headings. Each column is as wide
// as its longest text (120 twips a character, plus 100).
void LlenaTablaValores(plataforma::Grid &tabla, const Collpolinomio &p, double desde, double paso);
// The number of decimals the table uses for desde and paso.
std::int16_t DecimalesTabla(double desde, double paso);

// Opens the polynomial window in its algebra mode, beside the panel.
void PidePolinomio(Sesion &sesion);
// Closes the polynomial window if it is open, and leaves the algebra mode.
void CierraPidePolinomio(Sesion &sesion);
