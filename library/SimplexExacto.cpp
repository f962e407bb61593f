#include "SimplexExacto.h"

#include "CotaTrabajo.h"
#include "PuenteFlint.h"

#include <flint/fmpz.h>

namespace {

// The work of one step on an entry of this size, counted as word
// operations: the reduction of the fraction by a greatest common divisor
// costs about as much as 1,500 of them for numbers of a few words.
long long Unidades(const fmpq *q)
{
    return 1536 + 256 * static_cast<long long>(fmpz_size(fmpq_numref(q)) + fmpz_size(fmpq_denref(q)));
}

} // namespace

std::size_t SimplexExacto::Variable(const Racional &bajo, const Racional &alto)
{
    m_bajo.push_back(bajo);
    m_alto.push_back(alto);
    return m_bajo.size() - 1;
}

void SimplexExacto::Restriccion(const Fila &fila, const Racional &bajo, const Racional &alto)
{
    m_filas.push_back(fila);
    m_filaBajo.push_back(bajo);
    m_filaAlto.push_back(alto);
}

bool SimplexExacto::Factible() const
{
    const std::size_t n = m_bajo.size(), m = m_filas.size(), total = n + m;
    // Variables 0 to n - 1 are the box's, n + i the slack of constraint i.
    std::vector<Racional> bajo(m_bajo), alto(m_alto), valor(total);
    bajo.insert(bajo.end(), m_filaBajo.begin(), m_filaBajo.end());
    alto.insert(alto.end(), m_filaAlto.begin(), m_filaAlto.end());
    // Each row writes its basic variable as a combination of the others.
    std::vector<std::vector<Racional>> tabla(m, std::vector<Racional>(total));
    std::vector<std::size_t> basica(m);
    std::vector<long> fila(total, -1);
    for (std::size_t v = 0; v < n; ++v)
        valor[v] = bajo[v].Signo() > 0 ? bajo[v] : alto[v].Signo() < 0 ? alto[v] : Racional(0);
    for (std::size_t i = 0; i < m; ++i) {
        basica[i] = n + i;
        fila[n + i] = static_cast<long>(i);
        for (const auto &[v, c] : m_filas[i]) {
            tabla[i][v] = tabla[i][v] + c;
            valor[n + i] = valor[n + i] + c * valor[v];
        }
    }
    Racional theta, inversa, c, holgura, mejor;
    // The most an entering variable can repair first, for a while; then
    // Bland's rule (the violated basic variable of least index, then the
    // suitable variable of least index), which cannot cycle.
    const std::size_t voraces = 8 * total;
    for (std::size_t pivotes = 0;; ++pivotes) {
        const bool bland = pivotes >= voraces;
        std::size_t b = total;
        for (std::size_t v = 0; v < total && b == total; ++v)
            if (fila[v] >= 0 && (valor[v] < bajo[v] || valor[v] > alto[v]))
                b = v;
        if (b == total)
            return true;
        const auto i = static_cast<std::size_t>(fila[b]);
        const bool sube = valor[b] < bajo[b];
        std::size_t k = total;
        for (std::size_t v = 0; v < total && (k == total || !bland); ++v) {
            if (fila[v] >= 0)
                continue;
            const int s = tabla[i][v].Signo() * (sube ? 1 : -1);
            if (!((s > 0 && valor[v] < alto[v]) || (s < 0 && valor[v] > bajo[v])))
                continue;
            if (bland) {
                k = v;
                continue;
            }
            // How far moving v to its bound would move b.
            fmpq_sub(Flint(holgura), Flint(s > 0 ? alto[v] : bajo[v]), Flint(valor[v]));
            fmpq_mul(Flint(holgura), Flint(holgura), Flint(tabla[i][v]));
            fmpq_abs(Flint(holgura), Flint(holgura));
            if (k == total || holgura > mejor) {
                k = v;
                mejor = holgura;
            }
        }
        if (k == total)
            return false;
        long long unidades = 0;
        // b goes to its violated bound, k makes up for it.
        const Racional &meta = sube ? bajo[b] : alto[b];
        fmpq_sub(Flint(theta), Flint(meta), Flint(valor[b]));
        fmpq_div(Flint(theta), Flint(theta), Flint(tabla[i][k]));
        valor[b] = meta;
        fmpq_add(Flint(valor[k]), Flint(valor[k]), Flint(theta));
        for (std::size_t j = 0; j < m; ++j)
            if (j != i && !tabla[j][k].EsCero())
                fmpq_addmul(Flint(valor[basica[j]]), Flint(tabla[j][k]), Flint(theta));
        // Row i solved for k: k = (b - sum of the rest) / a.
        fmpq_inv(Flint(inversa), Flint(tabla[i][k]));
        for (std::size_t v = 0; v < total; ++v)
            if (!tabla[i][v].EsCero()) {
                fmpq_mul(Flint(tabla[i][v]), Flint(tabla[i][v]), Flint(inversa));
                fmpq_neg(Flint(tabla[i][v]), Flint(tabla[i][v]));
                unidades += Unidades(Flint(tabla[i][v]));
            }
        tabla[i][k] = Racional(0);
        tabla[i][b] = inversa;
        // k replaced by that in every other row.
        for (std::size_t j = 0; j < m; ++j) {
            if (j == i || tabla[j][k].EsCero())
                continue;
            c = tabla[j][k];
            tabla[j][k] = Racional(0);
            for (std::size_t v = 0; v < total; ++v)
                if (!tabla[i][v].EsCero()) {
                    fmpq_addmul(Flint(tabla[j][v]), Flint(c), Flint(tabla[i][v]));
                    unidades += Unidades(Flint(tabla[j][v]));
                }
        }
        fila[k] = static_cast<long>(i);
        fila[b] = -1;
        basica[i] = k;
        CotaTrabajo::Cuenta(unidades + static_cast<long long>(total));
        if (CotaTrabajo::Pasada())
            return false;
    }
}
