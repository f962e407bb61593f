#pragma once
// The random draws that set a construction's requirement as the chooser
// draws it, and answers written out as a student types them.
#include "EscenaConstruccion.h"

#include "PoliExacto.h"
#include "Racional.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

// The draws of a list of whole numbers below tope, one sign draw and one
// size draw each (CInt(10 r) odd gives a negative value).
inline std::vector<float> Valores(const std::vector<int> &valores, int tope)
{
    std::vector<float> sorteos;
    for (int v : valores) {
        sorteos.push_back(v < 0 ? 0.1f : 0.0f);
        sorteos.push_back((std::abs(v) + 0.5f) / static_cast<float>(tope));
    }
    return sorteos;
}

// The draw of EnteroAzar1(tope) giving n.
inline float Cuantos(int n, int tope)
{
    return (n - 0.5f) / static_cast<float>(tope);
}

inline std::vector<float> operator+(std::vector<float> a, const std::vector<float> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sign construction's draws: how many roots, the roots, the first sign.
inline std::vector<float> RequisitoSigno(const std::vector<int> &raices, bool negativo)
{
    return std::vector<float>{Cuantos(static_cast<int>(raices.size()), 8)} + Valores(raices, 5) +
           std::vector<float>{negativo ? 0.1f : 0.0f};
}

// Concept concepto chosen in the chooser (opened if it is not), its draws
// queued first.
template <class T> T *Elige(EscenaConstruccion &s, int concepto, const std::vector<float> &sorteos)
{
    for (float r : sorteos)
        rt::ProgramaAzar({r});
    frmConceptos *selector = s.Ventana<frmConceptos>() ? s.Ventana<frmConceptos>() : s.abreSelector();
    selector->OptConcepto(concepto)->click();
    SesionPrueba::Suelta();
    return SesionPrueba::Ventana<T>();
}

// The construction loaded, whichever it is.
inline VentanaConstruccion *ConstruccionAbierta()
{
    for (VentanaBase *v : GestorVentanas::instancia().cargadas())
        if (auto *c = qobject_cast<VentanaConstruccion *>(v))
            return c;
    return nullptr;
}

// p written out with each coefficient rounded to cifras significant
// digits, as a student types a fraction; exacto gets what the text says.
inline QString Redondeado(const PoliExacto &e, int cifras = 8, PoliExacto *exacto = nullptr)
{
    QString texto;
    std::vector<Racional> tecleados(static_cast<std::size_t>(e.Grado() + 1), Racional(0));
    for (int k = e.Grado(); k >= 0; --k) {
        const double c = e.Coeficiente(k).ADouble();
        if (c == 0)
            continue;
        // Written out in full: the parser reads no exponents.
        const int decimales = std::max(0, cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(c)))));
        const QString numero = QString::number(c, 'f', decimales);
        tecleados[static_cast<std::size_t>(k)] = *Racional::DesdeTexto(numero.toStdString());
        if (!texto.isEmpty() && c > 0)
            texto += QLatin1Char('+');
        texto += numero;
        if (k > 0)
            texto += QStringLiteral("x^%1").arg(k);
    }
    if (exacto)
        *exacto = PoliExacto::DesdeCoeficientes(tecleados);
    return texto;
}

// c prod (x - r)^m, exactly.
inline PoliExacto Factores(const Racional &c, const std::map<double, int> &factores)
{
    PoliExacto p = PoliExacto::Constante(c);
    for (auto [r, m] : factores)
        p = p * PoliExacto::Lineal(Racional::DesdeDouble(r)).Potencia(m);
    return p;
}
