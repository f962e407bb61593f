#pragma once
// Guesses, in doubles, for the roots of F' that are not roots of F, where
// every root of F is real and known: between two consecutive distinct
// roots s_i < s_(i+1) of F lies exactly one, the zero of
// F'/F = sum m_j / (x - s_j), which falls from +infinity to -infinity
// there (Rolle's theorem, made exact). That sum loses nothing to the
// cancellation that ruins an expanded long product in doubles, so its zero
// is found to about the last digit of the doubles of the s_j: only a guess,
// for an exact proof to take or leave.
#include "Exporta.h"

#include <vector>

class HALMERED_EXPORTA RaicesDeDerivada {
public:
    // One guess in each stretch between consecutive roots (ascending,
    // distinct, each with its multiplicity); none when the lists do not
    // match or the roots are not ascending.
    static std::vector<double> Entre(const std::vector<double> &raices, const std::vector<int> &multiplicidades);
};
