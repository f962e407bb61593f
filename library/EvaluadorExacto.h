#pragma once
// Many values and signs of one exact polynomial, as PoliExacto gives them
// one at a time: from the balls of its numerators (SignoPorBolas), exactly
// only where those cannot tell, so a run of points with the same
// cancellation (the critical points of a long product, the middles of its
// root bands) pays for its bits once.
#include "Exporta.h"
#include "PoliExacto.h"
#include "Racional.h"

#include <memory>

class SignoPorBolas;

class HALMERED_EXPORTA EvaluadorExacto {
public:
    // p must outlive the evaluator.
    explicit EvaluadorExacto(const PoliExacto &p);
    ~EvaluadorExacto();
    EvaluadorExacto(const EvaluadorExacto &) = delete;
    EvaluadorExacto &operator=(const EvaluadorExacto &) = delete;

    // The sign of P(x).
    int SignoEn(const Racional &x);
    // P(x) rounded once to the nearest double.
    double ValorRedondeado(const Racional &x);

private:
    // The balls of the numerators, made at the first point that needs
    // them; none where P is too short for balls to pay.
    SignoPorBolas *Bolas();
    // P(x) exactly. PoliExacto::Evalua does the same, but PoliExacto reads
    // its single points through this class.
    Racional Exacto(const Racional &x) const;
    const PoliExacto &m_p;
    std::unique_ptr<SignoPorBolas> m_bolas;
};
