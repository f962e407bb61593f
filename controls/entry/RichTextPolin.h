#pragma once
// The polynomial entry box: the student writes a polynomial as on paper,
// exponents as small raised digits (Up arrow: exponent, Down arrow: back to
// normal). The formatting is the data: a character of size 9 belongs to an
// exponent. On acceptance (Enter or Acepta) the box is locked, its linear
// text ("3x^(2)-5x+1") is kept in CadPol and TeclaEnter is raised.
// Either decimal mark, "." or ",", goes in as the desktop's separator, a
// typographic minus or dash as "-"; a pasted text is read whole, its "^(n)"
// and "^n" as raised exponents, and a copy writes the selection's linear
// text.
//
// Properties are getter/setter pairs of the same name.
#include "Exporta.h"
#include "RichTextBox.h"

#include <QString>
#include <QWidget>

class CajaPolinomio;

class WYSTRAL_EXPORTA RichTextPolin : public QWidget {
    Q_OBJECT
public:
    explicit RichTextPolin(QWidget *parent = nullptr);

    // The linear text of the last acceptance ("" before the first).
    QString CadPol() const { return m_cadPol; }
    // The plain characters of the box (exponent digits as plain digits).
    QString Text() const;
    void Text(const QString &valor);
    bool Locked() const;
    void Locked(bool valor);
    // Caret position, 0 = before the first character.
    long SelStart() const;
    void SelStart(long valor);
    bool Enabled() const;
    void Enabled(bool valor);

    // Locks the box, builds CadPol and raises TeclaEnter.
    void Acepta();

    // The inner rich text box (for tests and for hosts that style it).
    RichTextBox *Caja() const;

    // Typing formats: size in points and raise in twips.
    static constexpr double TamanoNormal = RichTextBox::TamanoLinea;
    static constexpr int DesplazamientoNormal = -35;
    static constexpr double TamanoExponente = RichTextBox::TamanoElevado;
    static constexpr int DesplazamientoExponente = 40;

signals:
    void TeclaEnter();
    // A paste was refused whole for the character at posicion (counted in
    // UTF-16 units) of pegado, the pasted text less the blanks around it;
    // the box shows no message of its own.
    void PegadoRechazado(const QString &pegado, int posicion);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    friend class CajaPolinomio;
    // Key filter: the character to insert (either decimal mark gives the
    // desktop's separator, a dash "-"), or a null QChar when refused; the
    // typing format may switch to normal first.
    QChar FiltraTecla(QChar tecla);
    // Inserts a pasted text in one edit ("^(n)" and "^n" as the raised
    // exponent n); false, nothing inserted, a beep and PegadoRechazado when
    // the box refuses it.
    bool Pega(const QString &texto);
    // The characters the filter takes at the start of the text.
    static QString Aceptados();
    static bool AceptaEnCajaVacia(QChar tecla);
    // Mode keys: Enter, Up, Down, and the collapse of a selection.
    void TeclaModo(int tecla);
    void TomaFoco();
    QString CadenaLineal();
    void formatoNormal();
    void formatoExponente();

    CajaPolinomio *m_caja;
    QString m_cadPol;
};
