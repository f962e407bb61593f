/*
 * Implements the polynomial collection: terms sorted by decreasing exponent, plus a cached exact
 * form. Arithmetic, division, derivative and integral read both operands through Exacto, compute
 * on PoliExacto, and rebuild doubles with DesdeExacto and PonExacto. Each time the exact form is
 * set or rebuilt, a by-value snapshot of the terms (m_huella) is taken. HuellaVigente compares the
 * live terms with that snapshot, so an edit made through a MonomioPtr makes the cached exact form
 * and the typed tree stale.
 */
#include "Collpolinomio.h"

#include "Entero16.h"
#include "PoliTecleado.h"
#include "TextoNumero.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// The number a key stands for; the whole key, blanks aside, must be one.
double NumeroDeClave(const std::string &clave)
{
    // Blanks are trimmed from both ends. An empty or all-blank key gives npos and is rejected.
    const auto ini = clave.find_first_not_of(' ');
    const auto fin = clave.find_last_not_of(' ');
    if (ini == std::string::npos)
        throw std::invalid_argument("clave no numérica: " + clave);
    const char *p = clave.data() + ini;
    const char *q = clave.data() + fin + 1;
    // from_chars does not accept a leading '+', so it is skipped. A lone "+" is kept so that it
    // fails the check below.
    if (*p == '+' && q - p > 1)
        ++p;
    // For "-5" the check looks at '5'. For a lone "-" it looks at '-' itself, which is rejected.
    const char c = *p == '-' && q - p > 1 ? p[1] : *p;
    if (!((c >= '0' && c <= '9') || c == '.')) // no "inf" or "nan"
        throw std::invalid_argument("clave no numérica: " + clave);
    double valor = 0.0;
    // The parse must consume the whole trimmed key, so "12x" fails because r.ptr stops before 'x'.
    const auto r = std::from_chars(p, q, valor);
    if (r.ec == std::errc::result_out_of_range)
        throw rt::ErrorDesbordamiento();
    if (r.ec != std::errc() || r.ptr != q)
        throw std::invalid_argument("clave no numérica: " + clave);
    return valor;
}

} // namespace

Collpolinomio::Collpolinomio() = default;

const std::vector<double> &Collpolinomio::SinCandidatos()
{
    // A static object, so the returned reference never dangles.
    static const std::vector<double> ninguno{0.0};
    return ninguno;
}

MonomioPtr Collpolinomio::Agrega(double coef, std::int16_t expon)
{
    if (coef == 0.0)
        return nullptr;
    auto nuevo = std::make_shared<Clsmonomio>();
    nuevo->coef(coef);
    nuevo->expon(expon);
    // A term stores a negative exponent as 0; place it by what it stores so
    // that the order invariant holds.
    expon = nuevo->expon();
    // Terms usually come from the highest exponent down.
    if (m_terminos.empty() || m_terminos.back()->expon() > expon) {
        // Fast path: with stored exponents 5 and 3, adding exponent 1 just appends.
        m_terminos.push_back(nuevo);
        return nuevo;
    }
    // Otherwise the first stored exponent that is not larger decides: an equal one absorbs the
    // coefficient, a smaller one gets the new term inserted before it.
    for (auto it = m_terminos.begin(); it != m_terminos.end(); ++it) {
        // A copy of the pointer, so the term outlives its erase below.
        const MonomioPtr item = *it;
        if (item->expon() == expon) {
            item->coef(item->coef() + coef);
            if (item->coef() == 0.0)
                m_terminos.erase(it);
            return item;
        }
        if (item->expon() < expon) {
            m_terminos.insert(it, nuevo);
            return nuevo;
        }
    }
    m_terminos.push_back(nuevo);
    return nuevo;
}

MonomioPtr Collpolinomio::Elemento(long posicion) const
{
    // Positions are 1-based.
    if (posicion >= 1 && posicion <= Cuenta())
        return m_terminos[static_cast<std::size_t>(posicion - 1)];
    // No item there: a detached zero term whose exponent is the number
    // (never a stored term that happens to have that exponent).
    return std::make_shared<Clsmonomio>(0.0, rt::CInt(static_cast<double>(posicion)));
}

MonomioPtr Collpolinomio::ElementoClave(const std::string &clave) const
{
    // Keys are matched as exact decimal text. "03" matches no stored term, yet it parses to
    // exponent 3 for the detached zero term.
    for (const auto &t : m_terminos)
        if (std::to_string(t->expon()) == clave)
            return t;
    return std::make_shared<Clsmonomio>(0.0, rt::CInt(NumeroDeClave(clave)));
}

void Collpolinomio::Remueve(long posicion)
{
    // Out-of-range positions are ignored.
    if (posicion >= 1 && posicion <= Cuenta())
        m_terminos.erase(m_terminos.begin() + (posicion - 1));
}

void Collpolinomio::RemueveClave(const std::string &clave)
{
    // Only the first match is removed. The ordering allows at most one term per exponent.
    for (auto it = m_terminos.begin(); it != m_terminos.end(); ++it)
        if (std::to_string((*it)->expon()) == clave) {
            m_terminos.erase(it);
            return;
        }
}

double Collpolinomio::Eval(double x) const
{
    if (m_terminos.empty())
        return 0.0;
    // Horner's rule over sparse terms, where k is the power still owed. For 2x^3+5 at x=2: acc=2,
    // then three multiplications give 16, then adding 5 gives 21.
    int k = Grado();
    double acc = 0.0;
    for (const auto &t : m_terminos) {
        for (int e = t->expon(); k > e; --k) {
            acc *= x;
            // An infinity or NaN is returned as soon as it appears.
            if (!std::isfinite(acc))
                return acc;
        }
        acc += t->coef();
        if (!std::isfinite(acc))
            return acc;
        k = t->expon();
    }
    // Pays the lowest exponent. For x^2 alone, two multiplications follow the coefficient.
    for (; k > 0; --k) {
        acc *= x;
        if (!std::isfinite(acc))
            return acc;
    }
    return acc;
}

std::int16_t Collpolinomio::Grado() const
{
    // The first term has the highest exponent because of the ordering.
    return m_terminos.empty() ? 0 : m_terminos.front()->expon();
}

PoliPtr Collpolinomio::Copia() const
{
    // Terms arrive in decreasing order, so each Agrega takes the append path.
    auto r = Nuevo();
    for (const auto &t : m_terminos)
        r->Agrega(t->coef(), t->expon());
    r->m_coefind = m_coefind;
    // The cache is carried over only while it matches the terms. Otherwise the copy rebuilds it
    // from its doubles on demand.
    if (m_exacto && HuellaVigente()) {
        r->m_exacto = m_exacto;
        r->m_huella = m_huella;
        r->m_tecleado = m_tecleado;
    }
    return r;
}

bool Collpolinomio::HuellaVigente() const
{
    // Count, exponents and coefficients are all compared by value.
    if (m_huella.size() != m_terminos.size())
        return false;
    for (std::size_t i = 0; i < m_huella.size(); ++i)
        if (m_huella[i].expon() != m_terminos[i]->expon() || m_huella[i].coef() != m_terminos[i]->coef())
            return false;
    return true;
}

const PoliExacto &Collpolinomio::Exacto() const
{
    // Rebuilt by summing each coefficient converted with Racional::DesdeDouble.
    if (!m_exacto || !HuellaVigente()) {
        auto exacto = std::make_shared<PoliExacto>();
        for (const auto &t : m_terminos)
            *exacto = *exacto + PoliExacto::Monomio(Racional::DesdeDouble(t->coef()), t->expon());
        m_exacto = std::move(exacto);
        // Its terms were changed: it is no longer the text typed.
        m_tecleado.reset();
        m_huella.clear();
        m_huella.reserve(m_terminos.size());
        for (const auto &t : m_terminos)
            m_huella.push_back(*t);
    }
    return *m_exacto;
}

PoliPtr Collpolinomio::DesdeExacto(PoliExacto exacto)
{
    auto r = Nuevo();
    r->PonExacto(std::move(exacto));
    return r;
}

void Collpolinomio::PonExacto(PoliExacto exacto)
{
    // One buffer per thread: a polynomial is made at every derivative.
    thread_local std::vector<double> dobles;
    // dobles is indexed by exponent, as the loop below reads it.
    exacto.Doubles(dobles);
    std::size_t n = 0;
    for (const double c : dobles)
        n += c != 0.0 ? 1 : 0;
    m_terminos.clear();
    m_huella.clear();
    if (n > 0) {
        // All terms in one allocation, which lives as long as any of them.
        const auto bloque = std::make_shared<Clsmonomio[]>(n);
        m_terminos.reserve(n);
        m_huella.reserve(n);
        std::size_t i = 0;
        // Walks from the highest index down, so terms land in decreasing order.
        for (std::size_t k = dobles.size(); k-- > 0;) {
            if (dobles[k] == 0.0)
                continue;
            bloque[i] = Clsmonomio(dobles[k], static_cast<std::int16_t>(k));
            // The aliasing constructor: each pointer shares ownership of bloque but points at its
            // own element.
            m_terminos.emplace_back(bloque, &bloque[i]);
            m_huella.push_back(bloque[i]);
            ++i;
        }
    }
    // Set after the snapshot, so HuellaVigente holds immediately.
    m_exacto = std::make_shared<const PoliExacto>(std::move(exacto));
}

std::vector<double> Collpolinomio::A_Arreglo() const
{
    // Dense layout with index equal to exponent. The zero polynomial gives {0}.
    std::vector<double> arr(static_cast<std::size_t>(Grado()) + 1, 0.0);
    for (const auto &t : m_terminos)
        arr[static_cast<std::size_t>(t->expon())] = t->coef();
    return arr;
}

void Collpolinomio::Desde_Arreglo(const std::vector<double> &arr)
{
    m_terminos.clear();
    // Agrega skips zero entries.
    for (std::size_t i = 0; i < arr.size(); ++i)
        Agrega(arr[i], rt::CInt(static_cast<double>(i)));
    if (arr.size() >= 2 && arr[0] != 0.0)
        m_coefind = {0.0, arr[0]};
}

PoliPtr Collpolinomio::Suma(const Collpolinomio &q) const
{
    auto r = DesdeExacto(Exacto() + q.Exacto());
    // The sum takes q's candidates, while the other operations keep this one's.
    r->m_coefind = q.m_coefind;
    return r;
}

PoliPtr Collpolinomio::Resta(const Collpolinomio &q) const
{
    auto r = DesdeExacto(Exacto() - q.Exacto());
    r->m_coefind = m_coefind;
    return r;
}

PoliPtr Collpolinomio::Producto(const Collpolinomio &q) const
{
    // The exponents of a product must stay 16-bit numbers.
    if (!m_terminos.empty() && !q.m_terminos.empty())
        rt::SumaEntero(Grado(), q.Grado());
    auto r = DesdeExacto(Exacto() * q.Exacto());
    r->m_coefind = m_coefind;
    return r;
}

PoliPtr Collpolinomio::Potencia(std::int16_t n) const
{
    // A negative power is treated as 0, so the result is the exact form's Potencia(0).
    if (n < 0)
        n = 0;
    // Degree times n goes through CInt before the exact power is computed.
    if (!m_terminos.empty())
        rt::CInt(static_cast<double>(Grado()) * n);
    auto r = DesdeExacto(Exacto().Potencia(n));
    r->m_coefind = m_coefind;
    return r;
}

PoliPtr Collpolinomio::DivideconResiduo(double &num) const
{
    Racional residuo;
    // Quotient and remainder are exact, with num read as a rational.
    auto q = DesdeExacto(Exacto().DivideEntreLineal(Racional::DesdeDouble(num), residuo));
    // A remainder of exactly 0 reads as +0.
    num = residuo.EsCero() ? 0.0 : residuo.ADouble();
    q->m_coefind = m_coefind;
    return q;
}

PoliPtr Collpolinomio::Prima() const
{
    auto r = DesdeExacto(Exacto().Derivada());
    r->m_coefind = m_coefind;
    // The typed tree is derived only when Tecleado still matches the terms.
    if (const auto tecleado = Tecleado())
        r->m_tecleado = tecleado->Derivada();
    return r;
}

std::shared_ptr<const PoliTecleado> Collpolinomio::Tecleado() const
{
    // Empty unless both the exact form and the snapshot still match.
    return m_tecleado && m_exacto && HuellaVigente() ? m_tecleado : nullptr;
}

void Collpolinomio::PoneTecleado(std::shared_ptr<const PoliTecleado> tecleado)
{
    // Reading the exact form first records the terms it stands for; read
    // later, it would drop the tree as if a term had been changed.
    Exacto();
    m_tecleado = std::move(tecleado);
}

PoliPtr Collpolinomio::Integral(double c) const
{
    if (!m_terminos.empty())
        rt::SumaEntero(Grado(), 1);
    return DesdeExacto(Exacto().Integral(Racional::DesdeDouble(c)));
}

PoliPtr Collpolinomio::Diferente(const Collpolinomio &pol, double epsi) const
{
    auto r = Nuevo();
    // Every exponent from the higher degree down to 0 is compared, and missing terms read as 0.
    const int n = std::max(Grado(), pol.Grado());
    for (int i = n; i >= 0; --i) {
        const auto e = static_cast<std::int16_t>(i);
        const double a = ElementoExponente(e)->coef();
        const double b = pol.ElementoExponente(e)->coef();
        const double d = std::fabs(a - b);
        // Example with a=2, b=2.1: d=0.1, and 0.1/2=0.05 exceeds 1e-06, so 0.1 is added at that
        // exponent.
        const bool significativa = a == 0.0 ? d > epsi : d / std::fabs(a) > epsi;
        if (significativa)
            r->Agrega(d, e);
    }
    return r;
}
