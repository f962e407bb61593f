/*
 * Gives each message row the windows name a fixed int16 index into its table, and lists every name
 * with its index in two constexpr arrays. UltimaFilaNombrada folds such an array to its largest
 * index at compile time. Within each namespace the values rise strictly, so the last entry of each
 * array is also its highest row: 230 (PegadoRechazado) for errors and 78 (ExtremoPedido) for
 * successes. A run reached by an offset depends on its members staying consecutive and in their
 * written order.
 */
#pragma once
// The rows of the message tables that the program shows, named for what
// each row says: FilaError for the error table (Errores.txt), FilaExito for
// the success table (Exitos.txt). A row that ends with a blank is completed
// by the caller with a value (an exponent, a point).
//
// Some rows come in runs that the windows reach by adding an offset to the
// first of them (the parity answers, the ends of an interval, the wrong
// roots); those runs are kept together here. The parser's rows are
// FilaError::Reserva plus the parser's code, and a numeric box's rows the
// row before FaltaNumerador plus the box's code: both stay computed.
//
// Every constant is listed in FilasErrorNombradas or FilasExitoNombradas (a
// new one too), which the tables' test checks against the shipped tables.
#include <array>
#include <cstdint>

namespace FilaError {
// A value that is not a root: one of the three rows at random, the three
// after them when the value is near a missing root.
constexpr std::int16_t NoEsRaiz = 0;
// Three past NoEsRaiz, this starts the near-root run. A random pick k of 0, 1 or 2 lands on row k,
// or on row 3 + k near a root; rows 1, 2, 4 and 5 have no name of their own and are reached only
// through that offset.
constexpr std::int16_t CercaDeRaiz = 3;
// Sits directly after the near-root run (3 to 5), so lengthening either run of three would overlap
// this row.
constexpr std::int16_t SinParidadElegida = 6;
constexpr std::int16_t MasRaicesQueGrado = 7;
constexpr std::int16_t RaicesNoRealesEnPares = 8;
constexpr std::int16_t MasRaicesReales = 10;
constexpr std::int16_t FaltaRaiz = 12;
constexpr std::int16_t DerivadaGradoMayor = 13;
constexpr std::int16_t DerivadaGradoMenor = 14;
constexpr std::int16_t DerivadaVariosCoeficientes = 15;
constexpr std::int16_t DerivadaUnCoeficiente = 16;
// The wrong parity, by the option chosen: odd, even, none.
constexpr std::int16_t NoEsImpar = 17;
// NoEsImpar + 1, the even option. Adding the option's place (0 odd, 1 even, 2 none) to 17 gives
// 17, 18 or 19, so these three must stay adjacent and in this order.
constexpr std::int16_t NoEsPar = 18;
// Ends the parity run. The next named row is LimiteMenosInfinito at 22, so an offset of 3 from
// NoEsImpar reaches no named row.
constexpr std::int16_t SiTieneParidad = 19;
// Far from LimiteMasInfinito (160) and the SinLimitePedido rows (166, 167), so the limit rows form
// no run that one offset could walk.
constexpr std::int16_t LimiteMenosInfinito = 22;
// The second-derivative rows do not follow the first-derivative order. There it is GradoMayor 13,
// GradoMenor 14, VariosCoeficientes 15, UnCoeficiente 16; here it is VariosCoeficientes 23,
// UnCoeficiente 24, GradoMayor 26, GradoMenor 27. One offset therefore cannot map the group of 13
// to 16 onto this one (+13 for GradoMayor, but +8 for VariosCoeficientes).
constexpr std::int16_t SegundaDerivadaVariosCoeficientes = 23;
constexpr std::int16_t SegundaDerivadaUnCoeficiente = 24;
constexpr std::int16_t SegundaDerivadaGradoMayor = 26;
constexpr std::int16_t SegundaDerivadaGradoMenor = 27;
constexpr std::int16_t NoEsPuntoCritico = 28;
constexpr std::int16_t NoQuedanRaices = 29;
constexpr std::int16_t SignoEquivocado = 32;
constexpr std::int16_t RangoSuperiorEquivocado = 33;
constexpr std::int16_t IntervaloSinInicio = 34;
constexpr std::int16_t SignoSinRaicesEquivocado = 35;
constexpr std::int16_t FaltanBandasDeSigno = 36;
constexpr std::int16_t IntervaloRepetido = 37;
constexpr std::int16_t YaDioTodosLosIntervalos = 38;
constexpr std::int16_t NoEsInflexionCritica = 39;
constexpr std::int16_t NoEsMaximo = 40;
constexpr std::int16_t NoEsMinimoOSinConcavidad = 41;
constexpr std::int16_t FaltanPuntosCriticos = 42;
constexpr std::int16_t SinPuntosCriticos = 43;
constexpr std::int16_t NoEsPuntoCriticoYaDioTodos = 44;
constexpr std::int16_t MonotoniaEquivocada = 45;
constexpr std::int16_t MonotoniaGlobalEquivocada = 46;
constexpr std::int16_t FaltanIntervalosMonotonia = 47;
constexpr std::int16_t NoEsPuntoInflexion = 48;
constexpr std::int16_t NoQuedanPuntosInflexion = 49;
constexpr std::int16_t SinPuntosInflexion = 50;
constexpr std::int16_t FaltanPuntosInflexion = 51;
constexpr std::int16_t ConcavidadEquivocada = 52;
constexpr std::int16_t ConcavidadGlobalEquivocada = 53;
constexpr std::int16_t FaltanIntervalosConcavidad = 54;
constexpr std::int16_t RangoYaEncontrado = 55;
constexpr std::int16_t RangoSinEncontrar = 56;
constexpr std::int16_t MismoPuntoCritico = 57;
// InvertidosEnX and InvertidosEnY run X then Y (58, 59), which is the reverse of IgualesEnY and
// IgualesEnX (102, 103).
constexpr std::int16_t InvertidosEnX = 58;
constexpr std::int16_t InvertidosEnY = 59;
constexpr std::int16_t RaizRepetida = 60;
// What the blue curve of a finished concept shows after "Graficar".
constexpr std::int16_t ExplicaRaices = 61;
// ExplicaRaices to ExplicaDerivada occupy 61 to 65 in a row. The other Explica rows sit in
// separate blocks (142 to 144 and 201 to 205), so no single offset from ExplicaRaices reaches
// them.
constexpr std::int16_t ExplicaSigno = 62;
constexpr std::int16_t ExplicaParidad = 63;
constexpr std::int16_t ExplicaExtension = 64;
constexpr std::int16_t ExplicaDerivada = 65;
// The maximum and minimum rows alternate: NoTieneSolo at 66 and 68, Sin…Absoluto at 67 and 69,
// then Valor…Equivocado at 70 and 71. The minimum row is the maximum row plus 2 for the first two
// pairs but plus 1 for the last.
constexpr std::int16_t NoTieneSoloMaximo = 66;
constexpr std::int16_t SinMaximoAbsoluto = 67;
constexpr std::int16_t NoTieneSoloMinimo = 68;
constexpr std::int16_t SinMinimoAbsoluto = 69;
constexpr std::int16_t ValorMaximoEquivocado = 70;
constexpr std::int16_t ValorMinimoEquivocado = 71;
constexpr std::int16_t DerivadasIntercambiadas = 74;
constexpr std::int16_t DosCurvasIntercambiadas = 75;
constexpr std::int16_t NingunaCurvaIdentificada = 76;
constexpr std::int16_t NingunaDeLasTresCurvas = 77;
constexpr std::int16_t NoSeAnulaEn = 78;
constexpr std::int16_t PoliIgual = 79;
constexpr std::int16_t SiHayOtros = 80;
constexpr std::int16_t GradoMenorQueRaicesOPuntos = 81;
constexpr std::int16_t GradoMenorQueRaices = 82;
constexpr std::int16_t NoEsRaizDeSuPolinomio = 83;
constexpr std::int16_t SignoEquivocadoEnBanda = 84;
constexpr std::int16_t SiTieneConcavidad = 85;
constexpr std::int16_t ParConGradoImpar = 86;
constexpr std::int16_t NoPasaPorCorteY = 87;
constexpr std::int16_t ExponentesNoPares = 88;
constexpr std::int16_t ImparConGradoPar = 89;
constexpr std::int16_t ExponentesNoImpares = 90;
constexpr std::int16_t GradoNoCorrespondeDerivada = 92;
constexpr std::int16_t SiHayOtrosConDerivada = 93;
constexpr std::int16_t GradoBajoParaCriticos = 94;
constexpr std::int16_t DerivadaNoSeAnulaEnCritico = 95;
constexpr std::int16_t GradoBajoParaClasificados = 96;
constexpr std::int16_t DerivadaNoSeAnulaEnClasificado = 97;
constexpr std::int16_t TipoDePuntoEquivocado = 98;
constexpr std::int16_t GradoBajoParaInflexiones = 99;
constexpr std::int16_t SegundaDerivadaNoSeAnula = 100;
// Y comes before X here (102, 103), the opposite of 58 and 59. An axis offset taken from one pair
// would name the wrong axis in the other.
constexpr std::int16_t IgualesEnY = 102;
constexpr std::int16_t IgualesEnX = 103;
constexpr std::int16_t SiTieneExtremoAbsoluto = 104;
constexpr std::int16_t RevisaOpcion = 105;
constexpr std::int16_t RangoConstanteUnValor = 106;
constexpr std::int16_t RangoConstanteOtroValor = 107;
constexpr std::int16_t GradoBajoParaConcavidad = 116;
constexpr std::int16_t SegundaDerivadaNoSeAnulaEnCambio = 117;
constexpr std::int16_t ConcavidadIncorrecta = 118;
constexpr std::int16_t GradoBajoParaMonotonia = 119;
constexpr std::int16_t DerivadaNoSeAnulaEnCambio = 120;
constexpr std::int16_t DerivadaSignoEquivocado = 121;
constexpr std::int16_t GradoNoPermiteRango = 122;
constexpr std::int16_t CajaVacia = 125;
constexpr std::int16_t OtrasRaicesReales = 126;
constexpr std::int16_t TangenteGradoMayor = 127;
constexpr std::int16_t PendienteEquivocada = 128;
constexpr std::int16_t OrdenadaEquivocada = 129;
constexpr std::int16_t NormalGradoMayor = 130;
constexpr std::int16_t InferiorDemasiadoPequeno = 131;
constexpr std::int16_t InferiorDemasiadoGrande = 132;
constexpr std::int16_t ExtremosIguales = 133;
constexpr std::int16_t RevisaInfinito = 134;
constexpr std::int16_t BandaDemasiadoLarga = 135;
constexpr std::int16_t IntervaloDemasiadoCorto = 136;
constexpr std::int16_t MonotoniaDemasiadoLarga = 137;
constexpr std::int16_t RevisaExtremoIzquierdo = 139;
constexpr std::int16_t ConcavidadDemasiadoLarga = 140;
// The second Explica block runs 142 to 144. It does not touch the first block (61 to 65) or the
// third (201 to 205).
constexpr std::int16_t ExplicaPuntosCriticos = 142;
constexpr std::int16_t ExplicaMonotonia = 143;
constexpr std::int16_t ExplicaClasificacion = 144;
constexpr std::int16_t IzquierdoMayorQueDerecho = 145;
// The tangent's slope row, which PendienteNormalNoEsLaDeLaRecta (229) refers to as its
// counterpart. The two rows are not adjacent, so neither can be reached from the other by a small
// offset.
constexpr std::int16_t PendienteNoEsLaDeLaRecta = 146;
constexpr std::int16_t NoPasaPorPuntoDeRecta = 147;
// A numeric box's validation codes 1 to 6, in order.
constexpr std::int16_t FaltaNumerador = 150;
// Box code 2 gives (FaltaNumerador - 1) + 2 = 149 + 2 = 151. The rows 150 to 155 must keep the
// box's order of codes 1 to 6.
constexpr std::int16_t FaltaDenominador = 151;
constexpr std::int16_t DenominadorSoloPunto = 152;
constexpr std::int16_t DenominadorCero = 153;
constexpr std::int16_t EscribaNumero = 154;
// Box code 6, the last of the run, gives 149 + 6 = 155. A seventh code would land on 156,
// SinPolinomioAceptado, which sits directly after the run.
constexpr std::int16_t FaltanDigitosExponente = 155;
constexpr std::int16_t SinPolinomioAceptado = 156;
// LimiteMenosInfinito (22) lies far from this row, and only LimiteDeConstante follows it directly
// (161).
constexpr std::int16_t LimiteMasInfinito = 160;
constexpr std::int16_t LimiteDeConstante = 161;
// The empty end of an interval: left, right.
constexpr std::int16_t FaltaExtremoIzquierdo = 163;
// FaltaExtremoIzquierdo + 1, reached with an offset of 1 for the right end. Rows 163 and 164 must
// stay adjacent, left before right.
constexpr std::int16_t FaltaExtremoDerecho = 164;
// Sits right after the interval run, so an offset of 2 from FaltaExtremoIzquierdo lands here
// rather than on an empty end.
constexpr std::int16_t DerechoEsMasInfinito = 165;
constexpr std::int16_t SinLimitePedidoMenosInfinito = 166;
constexpr std::int16_t SinLimitePedidoMasInfinito = 167;
constexpr std::int16_t GradoNoCorrespondeSegunda = 168;
constexpr std::int16_t CurvaFueraDeRango = 169;
constexpr std::int16_t CurvaRepetida = 170;
constexpr std::int16_t CurvaSinNumero = 171;
// The last named row before Reserva (180); rows 173 to 179 have no constant in this list.
constexpr std::int16_t BandaSinInicio = 172;
// The fallback, shown alone; the parser's rows follow it, one per code.
constexpr std::int16_t Reserva = 180;
// This is Reserva + 7, the same row that Reserva plus a parser code of 7 gives. Renumbering this
// constant or Reserva without the other makes the two name different rows.
constexpr std::int16_t EscrituraPolinomio = 187;
// Reserva + 9, which likewise coincides with the sum Reserva plus 9.
constexpr std::int16_t ExponenteFueraDeRango = 189;
constexpr std::int16_t IdentificaSinGrado = 199;
constexpr std::int16_t GradoMenorQueDos = 200;
constexpr std::int16_t ExplicaSegundaDerivada = 201;
// The third Explica block: ExplicaSegundaDerivada to ExplicaRango run consecutively from 201 to
// 205, as the first block runs from 61 to 65.
constexpr std::int16_t ExplicaPuntosInflexion = 202;
constexpr std::int16_t ExplicaConcavidad = 203;
constexpr std::int16_t ExplicaExtremosAbsolutos = 204;
constexpr std::int16_t ExplicaRango = 205;
constexpr std::int16_t DerivadaVariosTerminos = 206;
constexpr std::int16_t NumeroFueraDeTamano = 207;
constexpr std::int16_t GradoMayorQueCien = 208;
constexpr std::int16_t PolinomioCero = 209;
constexpr std::int16_t SiHayOtrosConRango = 210;
constexpr std::int16_t SiHayOtrosConExtremos = 211;
constexpr std::int16_t RevisaMinimoAbsoluto = 212;
constexpr std::int16_t MaximoNoPedido = 213;
constexpr std::int16_t GradoNoPermiteExtremos = 214;
constexpr std::int16_t MinimoOtroValor = 215;
constexpr std::int16_t FaltaMaximoPedido = 216;
constexpr std::int16_t RangoNoAcotadoAbajo = 217;
constexpr std::int16_t NoBajaHastaInferior = 218;
constexpr std::int16_t SuperiorNoEsElPedido = 219;
constexpr std::int16_t NoSubeHastaSuperior = 220;
constexpr std::int16_t NoAcotadoAbajoNiLlega = 221;
constexpr std::int16_t NoAcotadoAbajo = 222;
constexpr std::int16_t SaleDelRango = 223;
constexpr std::int16_t FaltaPolinomio = 224;
constexpr std::int16_t DemasiadosParentesis = 225;
constexpr std::int16_t NormalVertical = 226;
constexpr std::int16_t DemasiadasCifras = 227;
// A text whose analysis would pass the bound of the work: roots of P, P'
// or P'' too close together to tell apart in time.
constexpr std::int16_t RaicesDemasiadoJuntas = 228;
// The student's polynomial for a given normal line: its normal's slope at
// the point, -1 over its own, is not the line's (146 is the tangent's).
constexpr std::int16_t PendienteNormalNoEsLaDeLaRecta = 229;
// A paste the polynomial box refused whole, completed with the character
// it could not take and where it stands.
constexpr std::int16_t PegadoRechazado = 230;
} // namespace FilaError

namespace FilaExito {
// Success rows count again from 0 and index the success table, not the error table. Names found in
// both namespaces are different rows: SiHayOtros is 80 and 41, Reserva 180 and 72,
// SinPuntosCriticos 43 and 21, SinPuntosInflexion 50 and 25.
constexpr std::int16_t NumeroRaicesIgualGrado = 0;
constexpr std::int16_t TerminoRaices = 1;
constexpr std::int16_t EsRaiz = 2;
constexpr std::int16_t DerivadaCorrecta = 3;
// The right parity, by the option chosen: odd, even, none.
constexpr std::int16_t EsImpar = 4;
// EsImpar + 1, the even option. The order (odd, even, none) is the same as in the error run of 17
// to 19, so a given option offset picks the matching row in each table.
constexpr std::int16_t EsPar = 5;
// Ends the parity run of 4 to 6. UnLimiteCorrecto follows at 7, so the run cannot grow without
// moving it.
constexpr std::int16_t SinParidad = 6;
constexpr std::int16_t UnLimiteCorrecto = 7;
constexpr std::int16_t TerminoExtension = 8;
constexpr std::int16_t EsPuntoCritico = 9;
constexpr std::int16_t TerminoPuntosCriticos = 10;
constexpr std::int16_t SegundaDerivadaCorrecta = 11;
constexpr std::int16_t CompletoRaices = 12;
constexpr std::int16_t IntervaloCorrecto = 14;
constexpr std::int16_t TerminoSigno = 16;
constexpr std::int16_t ClasificoTodos = 17;
constexpr std::int16_t EsInflexionCritica = 18;
constexpr std::int16_t EsMaximo = 19;
constexpr std::int16_t EsMinimo = 20;
constexpr std::int16_t SinPuntosCriticos = 21;
constexpr std::int16_t TerminoMonotonia = 23;
constexpr std::int16_t EsPuntoInflexion = 24;
constexpr std::int16_t SinPuntosInflexion = 25;
constexpr std::int16_t TerminoPuntosInflexion = 26;
constexpr std::int16_t CompletoPuntosInflexion = 27;
constexpr std::int16_t CompletoSigno = 28;
constexpr std::int16_t CompletoMonotonia = 29;
constexpr std::int16_t CompletoConcavidad = 30;
constexpr std::int16_t EsElRango = 32;
constexpr std::int16_t TerminoRango = 33;
constexpr std::int16_t CompletoPuntosCriticos = 34;
constexpr std::int16_t ValorMinimoAbsoluto = 35;
constexpr std::int16_t ValorMaximoAbsoluto = 36;
constexpr std::int16_t IdentificoCurvas = 39;
// A construction: the first polynomial, then the question and the second.
constexpr std::int16_t CumpleYPregunta = 40;
constexpr std::int16_t SiHayOtros = 41;
// Two past CumpleYPregunta: the construction's rows run 40, 41 and 42 with no gap.
constexpr std::int16_t SegundoCumple = 42;
constexpr std::int16_t CumpleLoPedido = 43;
constexpr std::int16_t TerminoConcavidad = 44;
constexpr std::int16_t TieneSegundaDerivada = 46;
constexpr std::int16_t TienePuntosCriticos = 47;
constexpr std::int16_t SegundoCumplePuntos = 48;
constexpr std::int16_t TienePuntosInflexion = 49;
constexpr std::int16_t TieneRango = 50;
constexpr std::int16_t SegundoCumpleExtremos = 51;
constexpr std::int16_t TerminoRaicesSinMultiplicidad = 52;
constexpr std::int16_t SinExtremosAbsolutos = 53;
constexpr std::int16_t TieneDerivadaDibujada = 54;
constexpr std::int16_t SegundoMismaDerivada = 55;
constexpr std::int16_t TangenteCorrecta = 56;
constexpr std::int16_t EscribaValor = 57;
constexpr std::int16_t MinimoSinMaximo = 60;
constexpr std::int16_t MaximoSinMinimo = 61;
constexpr std::int16_t SinExtremosAbsolutosEnGrafica = 62;
constexpr std::int16_t TerminoMonotoniaEnGrafica = 63;
constexpr std::int16_t SegundoMismoSigno = 64;
constexpr std::int16_t SinConcavidad = 65;
constexpr std::int16_t NumeroRaicesPosible = 70;
constexpr std::int16_t ConstanteSinMonotonia = 71;
// The fallback, shown alone.
constexpr std::int16_t Reserva = 72;
constexpr std::int16_t ConstanteConExtremos = 73;
constexpr std::int16_t ConstanteConRango = 74;
constexpr std::int16_t NormalCorrecta = 75;
constexpr std::int16_t NormalDada = 76;
constexpr std::int16_t SinExtremosPedidos = 77;
// The highest success row, so UltimaFilaNombrada over FilasExitoNombradas gives 78.
constexpr std::int16_t ExtremoPedido = 78;
} // namespace FilaExito

// Every named row with its name, for the tables' test.
struct FilaNombrada {
    // The constant's identifier spelled as written, so that a mismatch with the shipped table can
    // be reported by name.
    const char *nombre;
    // The row value of that same constant, taken from its namespace so the two can never drift
    // apart.
    std::int16_t fila;
};

// One entry per FilaError constant, 175 in all, listed in ascending row order. The size is written
// out: an extra entry fails to compile, while an entry short of the count leaves trailing elements
// with a null nombre and row 0. Being inline constexpr, the array has a single definition across
// every file that includes this header.
inline constexpr std::array<FilaNombrada, 175> FilasErrorNombradas = {{
    {"NoEsRaiz", FilaError::NoEsRaiz},
    {"CercaDeRaiz", FilaError::CercaDeRaiz},
    {"SinParidadElegida", FilaError::SinParidadElegida},
    {"MasRaicesQueGrado", FilaError::MasRaicesQueGrado},
    {"RaicesNoRealesEnPares", FilaError::RaicesNoRealesEnPares},
    {"MasRaicesReales", FilaError::MasRaicesReales},
    {"FaltaRaiz", FilaError::FaltaRaiz},
    {"DerivadaGradoMayor", FilaError::DerivadaGradoMayor},
    {"DerivadaGradoMenor", FilaError::DerivadaGradoMenor},
    {"DerivadaVariosCoeficientes", FilaError::DerivadaVariosCoeficientes},
    {"DerivadaUnCoeficiente", FilaError::DerivadaUnCoeficiente},
    {"NoEsImpar", FilaError::NoEsImpar},
    {"NoEsPar", FilaError::NoEsPar},
    {"SiTieneParidad", FilaError::SiTieneParidad},
    {"LimiteMenosInfinito", FilaError::LimiteMenosInfinito},
    {"SegundaDerivadaVariosCoeficientes", FilaError::SegundaDerivadaVariosCoeficientes},
    {"SegundaDerivadaUnCoeficiente", FilaError::SegundaDerivadaUnCoeficiente},
    {"SegundaDerivadaGradoMayor", FilaError::SegundaDerivadaGradoMayor},
    {"SegundaDerivadaGradoMenor", FilaError::SegundaDerivadaGradoMenor},
    {"NoEsPuntoCritico", FilaError::NoEsPuntoCritico},
    {"NoQuedanRaices", FilaError::NoQuedanRaices},
    {"SignoEquivocado", FilaError::SignoEquivocado},
    {"RangoSuperiorEquivocado", FilaError::RangoSuperiorEquivocado},
    {"IntervaloSinInicio", FilaError::IntervaloSinInicio},
    {"SignoSinRaicesEquivocado", FilaError::SignoSinRaicesEquivocado},
    {"FaltanBandasDeSigno", FilaError::FaltanBandasDeSigno},
    {"IntervaloRepetido", FilaError::IntervaloRepetido},
    {"YaDioTodosLosIntervalos", FilaError::YaDioTodosLosIntervalos},
    {"NoEsInflexionCritica", FilaError::NoEsInflexionCritica},
    {"NoEsMaximo", FilaError::NoEsMaximo},
    {"NoEsMinimoOSinConcavidad", FilaError::NoEsMinimoOSinConcavidad},
    {"FaltanPuntosCriticos", FilaError::FaltanPuntosCriticos},
    {"SinPuntosCriticos", FilaError::SinPuntosCriticos},
    {"NoEsPuntoCriticoYaDioTodos", FilaError::NoEsPuntoCriticoYaDioTodos},
    {"MonotoniaEquivocada", FilaError::MonotoniaEquivocada},
    {"MonotoniaGlobalEquivocada", FilaError::MonotoniaGlobalEquivocada},
    {"FaltanIntervalosMonotonia", FilaError::FaltanIntervalosMonotonia},
    {"NoEsPuntoInflexion", FilaError::NoEsPuntoInflexion},
    {"NoQuedanPuntosInflexion", FilaError::NoQuedanPuntosInflexion},
    {"SinPuntosInflexion", FilaError::SinPuntosInflexion},
    {"FaltanPuntosInflexion", FilaError::FaltanPuntosInflexion},
    {"ConcavidadEquivocada", FilaError::ConcavidadEquivocada},
    {"ConcavidadGlobalEquivocada", FilaError::ConcavidadGlobalEquivocada},
    {"FaltanIntervalosConcavidad", FilaError::FaltanIntervalosConcavidad},
    {"RangoYaEncontrado", FilaError::RangoYaEncontrado},
    {"RangoSinEncontrar", FilaError::RangoSinEncontrar},
    {"MismoPuntoCritico", FilaError::MismoPuntoCritico},
    {"InvertidosEnX", FilaError::InvertidosEnX},
    {"InvertidosEnY", FilaError::InvertidosEnY},
    {"RaizRepetida", FilaError::RaizRepetida},
    {"ExplicaRaices", FilaError::ExplicaRaices},
    {"ExplicaSigno", FilaError::ExplicaSigno},
    {"ExplicaParidad", FilaError::ExplicaParidad},
    {"ExplicaExtension", FilaError::ExplicaExtension},
    {"ExplicaDerivada", FilaError::ExplicaDerivada},
    {"NoTieneSoloMaximo", FilaError::NoTieneSoloMaximo},
    {"SinMaximoAbsoluto", FilaError::SinMaximoAbsoluto},
    {"NoTieneSoloMinimo", FilaError::NoTieneSoloMinimo},
    {"SinMinimoAbsoluto", FilaError::SinMinimoAbsoluto},
    {"ValorMaximoEquivocado", FilaError::ValorMaximoEquivocado},
    {"ValorMinimoEquivocado", FilaError::ValorMinimoEquivocado},
    {"DerivadasIntercambiadas", FilaError::DerivadasIntercambiadas},
    {"DosCurvasIntercambiadas", FilaError::DosCurvasIntercambiadas},
    {"NingunaCurvaIdentificada", FilaError::NingunaCurvaIdentificada},
    {"NingunaDeLasTresCurvas", FilaError::NingunaDeLasTresCurvas},
    {"NoSeAnulaEn", FilaError::NoSeAnulaEn},
    {"PoliIgual", FilaError::PoliIgual},
    {"SiHayOtros", FilaError::SiHayOtros},
    {"GradoMenorQueRaicesOPuntos", FilaError::GradoMenorQueRaicesOPuntos},
    {"GradoMenorQueRaices", FilaError::GradoMenorQueRaices},
    {"NoEsRaizDeSuPolinomio", FilaError::NoEsRaizDeSuPolinomio},
    {"SignoEquivocadoEnBanda", FilaError::SignoEquivocadoEnBanda},
    {"SiTieneConcavidad", FilaError::SiTieneConcavidad},
    {"ParConGradoImpar", FilaError::ParConGradoImpar},
    {"NoPasaPorCorteY", FilaError::NoPasaPorCorteY},
    {"ExponentesNoPares", FilaError::ExponentesNoPares},
    {"ImparConGradoPar", FilaError::ImparConGradoPar},
    {"ExponentesNoImpares", FilaError::ExponentesNoImpares},
    {"GradoNoCorrespondeDerivada", FilaError::GradoNoCorrespondeDerivada},
    {"SiHayOtrosConDerivada", FilaError::SiHayOtrosConDerivada},
    {"GradoBajoParaCriticos", FilaError::GradoBajoParaCriticos},
    {"DerivadaNoSeAnulaEnCritico", FilaError::DerivadaNoSeAnulaEnCritico},
    {"GradoBajoParaClasificados", FilaError::GradoBajoParaClasificados},
    {"DerivadaNoSeAnulaEnClasificado", FilaError::DerivadaNoSeAnulaEnClasificado},
    {"TipoDePuntoEquivocado", FilaError::TipoDePuntoEquivocado},
    {"GradoBajoParaInflexiones", FilaError::GradoBajoParaInflexiones},
    {"SegundaDerivadaNoSeAnula", FilaError::SegundaDerivadaNoSeAnula},
    {"IgualesEnY", FilaError::IgualesEnY},
    {"IgualesEnX", FilaError::IgualesEnX},
    {"SiTieneExtremoAbsoluto", FilaError::SiTieneExtremoAbsoluto},
    {"RevisaOpcion", FilaError::RevisaOpcion},
    {"RangoConstanteUnValor", FilaError::RangoConstanteUnValor},
    {"RangoConstanteOtroValor", FilaError::RangoConstanteOtroValor},
    {"GradoBajoParaConcavidad", FilaError::GradoBajoParaConcavidad},
    {"SegundaDerivadaNoSeAnulaEnCambio", FilaError::SegundaDerivadaNoSeAnulaEnCambio},
    {"ConcavidadIncorrecta", FilaError::ConcavidadIncorrecta},
    {"GradoBajoParaMonotonia", FilaError::GradoBajoParaMonotonia},
    {"DerivadaNoSeAnulaEnCambio", FilaError::DerivadaNoSeAnulaEnCambio},
    {"DerivadaSignoEquivocado", FilaError::DerivadaSignoEquivocado},
    {"GradoNoPermiteRango", FilaError::GradoNoPermiteRango},
    {"CajaVacia", FilaError::CajaVacia},
    {"OtrasRaicesReales", FilaError::OtrasRaicesReales},
    {"TangenteGradoMayor", FilaError::TangenteGradoMayor},
    {"PendienteEquivocada", FilaError::PendienteEquivocada},
    {"OrdenadaEquivocada", FilaError::OrdenadaEquivocada},
    {"NormalGradoMayor", FilaError::NormalGradoMayor},
    {"InferiorDemasiadoPequeno", FilaError::InferiorDemasiadoPequeno},
    {"InferiorDemasiadoGrande", FilaError::InferiorDemasiadoGrande},
    {"ExtremosIguales", FilaError::ExtremosIguales},
    {"RevisaInfinito", FilaError::RevisaInfinito},
    {"BandaDemasiadoLarga", FilaError::BandaDemasiadoLarga},
    {"IntervaloDemasiadoCorto", FilaError::IntervaloDemasiadoCorto},
    {"MonotoniaDemasiadoLarga", FilaError::MonotoniaDemasiadoLarga},
    {"RevisaExtremoIzquierdo", FilaError::RevisaExtremoIzquierdo},
    {"ConcavidadDemasiadoLarga", FilaError::ConcavidadDemasiadoLarga},
    {"ExplicaPuntosCriticos", FilaError::ExplicaPuntosCriticos},
    {"ExplicaMonotonia", FilaError::ExplicaMonotonia},
    {"ExplicaClasificacion", FilaError::ExplicaClasificacion},
    {"IzquierdoMayorQueDerecho", FilaError::IzquierdoMayorQueDerecho},
    {"PendienteNoEsLaDeLaRecta", FilaError::PendienteNoEsLaDeLaRecta},
    {"NoPasaPorPuntoDeRecta", FilaError::NoPasaPorPuntoDeRecta},
    {"FaltaNumerador", FilaError::FaltaNumerador},
    {"FaltaDenominador", FilaError::FaltaDenominador},
    {"DenominadorSoloPunto", FilaError::DenominadorSoloPunto},
    {"DenominadorCero", FilaError::DenominadorCero},
    {"EscribaNumero", FilaError::EscribaNumero},
    {"FaltanDigitosExponente", FilaError::FaltanDigitosExponente},
    {"SinPolinomioAceptado", FilaError::SinPolinomioAceptado},
    {"LimiteMasInfinito", FilaError::LimiteMasInfinito},
    {"LimiteDeConstante", FilaError::LimiteDeConstante},
    {"FaltaExtremoIzquierdo", FilaError::FaltaExtremoIzquierdo},
    {"FaltaExtremoDerecho", FilaError::FaltaExtremoDerecho},
    {"DerechoEsMasInfinito", FilaError::DerechoEsMasInfinito},
    {"SinLimitePedidoMenosInfinito", FilaError::SinLimitePedidoMenosInfinito},
    {"SinLimitePedidoMasInfinito", FilaError::SinLimitePedidoMasInfinito},
    {"GradoNoCorrespondeSegunda", FilaError::GradoNoCorrespondeSegunda},
    {"CurvaFueraDeRango", FilaError::CurvaFueraDeRango},
    {"CurvaRepetida", FilaError::CurvaRepetida},
    {"CurvaSinNumero", FilaError::CurvaSinNumero},
    {"BandaSinInicio", FilaError::BandaSinInicio},
    {"Reserva", FilaError::Reserva},
    {"EscrituraPolinomio", FilaError::EscrituraPolinomio},
    {"ExponenteFueraDeRango", FilaError::ExponenteFueraDeRango},
    {"IdentificaSinGrado", FilaError::IdentificaSinGrado},
    {"GradoMenorQueDos", FilaError::GradoMenorQueDos},
    {"ExplicaSegundaDerivada", FilaError::ExplicaSegundaDerivada},
    {"ExplicaPuntosInflexion", FilaError::ExplicaPuntosInflexion},
    {"ExplicaConcavidad", FilaError::ExplicaConcavidad},
    {"ExplicaExtremosAbsolutos", FilaError::ExplicaExtremosAbsolutos},
    {"ExplicaRango", FilaError::ExplicaRango},
    {"DerivadaVariosTerminos", FilaError::DerivadaVariosTerminos},
    {"NumeroFueraDeTamano", FilaError::NumeroFueraDeTamano},
    {"GradoMayorQueCien", FilaError::GradoMayorQueCien},
    {"PolinomioCero", FilaError::PolinomioCero},
    {"SiHayOtrosConRango", FilaError::SiHayOtrosConRango},
    {"SiHayOtrosConExtremos", FilaError::SiHayOtrosConExtremos},
    {"RevisaMinimoAbsoluto", FilaError::RevisaMinimoAbsoluto},
    {"MaximoNoPedido", FilaError::MaximoNoPedido},
    {"GradoNoPermiteExtremos", FilaError::GradoNoPermiteExtremos},
    {"MinimoOtroValor", FilaError::MinimoOtroValor},
    {"FaltaMaximoPedido", FilaError::FaltaMaximoPedido},
    {"RangoNoAcotadoAbajo", FilaError::RangoNoAcotadoAbajo},
    {"NoBajaHastaInferior", FilaError::NoBajaHastaInferior},
    {"SuperiorNoEsElPedido", FilaError::SuperiorNoEsElPedido},
    {"NoSubeHastaSuperior", FilaError::NoSubeHastaSuperior},
    {"NoAcotadoAbajoNiLlega", FilaError::NoAcotadoAbajoNiLlega},
    {"NoAcotadoAbajo", FilaError::NoAcotadoAbajo},
    {"SaleDelRango", FilaError::SaleDelRango},
    {"FaltaPolinomio", FilaError::FaltaPolinomio},
    {"DemasiadosParentesis", FilaError::DemasiadosParentesis},
    {"NormalVertical", FilaError::NormalVertical},
    {"DemasiadasCifras", FilaError::DemasiadasCifras},
    {"RaicesDemasiadoJuntas", FilaError::RaicesDemasiadoJuntas},
    {"PendienteNormalNoEsLaDeLaRecta", FilaError::PendienteNormalNoEsLaDeLaRecta},
    {"PegadoRechazado", FilaError::PegadoRechazado},
}};

// The same listing for FilaExito, with 66 entries. UltimaFilaNombrada scans every entry, so it
// does not depend on the ascending order kept here.
inline constexpr std::array<FilaNombrada, 66> FilasExitoNombradas = {{
    {"NumeroRaicesIgualGrado", FilaExito::NumeroRaicesIgualGrado},
    {"TerminoRaices", FilaExito::TerminoRaices},
    {"EsRaiz", FilaExito::EsRaiz},
    {"DerivadaCorrecta", FilaExito::DerivadaCorrecta},
    {"EsImpar", FilaExito::EsImpar},
    {"EsPar", FilaExito::EsPar},
    {"SinParidad", FilaExito::SinParidad},
    {"UnLimiteCorrecto", FilaExito::UnLimiteCorrecto},
    {"TerminoExtension", FilaExito::TerminoExtension},
    {"EsPuntoCritico", FilaExito::EsPuntoCritico},
    {"TerminoPuntosCriticos", FilaExito::TerminoPuntosCriticos},
    {"SegundaDerivadaCorrecta", FilaExito::SegundaDerivadaCorrecta},
    {"CompletoRaices", FilaExito::CompletoRaices},
    {"IntervaloCorrecto", FilaExito::IntervaloCorrecto},
    {"TerminoSigno", FilaExito::TerminoSigno},
    {"ClasificoTodos", FilaExito::ClasificoTodos},
    {"EsInflexionCritica", FilaExito::EsInflexionCritica},
    {"EsMaximo", FilaExito::EsMaximo},
    {"EsMinimo", FilaExito::EsMinimo},
    {"SinPuntosCriticos", FilaExito::SinPuntosCriticos},
    {"TerminoMonotonia", FilaExito::TerminoMonotonia},
    {"EsPuntoInflexion", FilaExito::EsPuntoInflexion},
    {"SinPuntosInflexion", FilaExito::SinPuntosInflexion},
    {"TerminoPuntosInflexion", FilaExito::TerminoPuntosInflexion},
    {"CompletoPuntosInflexion", FilaExito::CompletoPuntosInflexion},
    {"CompletoSigno", FilaExito::CompletoSigno},
    {"CompletoMonotonia", FilaExito::CompletoMonotonia},
    {"CompletoConcavidad", FilaExito::CompletoConcavidad},
    {"EsElRango", FilaExito::EsElRango},
    {"TerminoRango", FilaExito::TerminoRango},
    {"CompletoPuntosCriticos", FilaExito::CompletoPuntosCriticos},
    {"ValorMinimoAbsoluto", FilaExito::ValorMinimoAbsoluto},
    {"ValorMaximoAbsoluto", FilaExito::ValorMaximoAbsoluto},
    {"IdentificoCurvas", FilaExito::IdentificoCurvas},
    {"CumpleYPregunta", FilaExito::CumpleYPregunta},
    {"SiHayOtros", FilaExito::SiHayOtros},
    {"SegundoCumple", FilaExito::SegundoCumple},
    {"CumpleLoPedido", FilaExito::CumpleLoPedido},
    {"TerminoConcavidad", FilaExito::TerminoConcavidad},
    {"TieneSegundaDerivada", FilaExito::TieneSegundaDerivada},
    {"TienePuntosCriticos", FilaExito::TienePuntosCriticos},
    {"SegundoCumplePuntos", FilaExito::SegundoCumplePuntos},
    {"TienePuntosInflexion", FilaExito::TienePuntosInflexion},
    {"TieneRango", FilaExito::TieneRango},
    {"SegundoCumpleExtremos", FilaExito::SegundoCumpleExtremos},
    {"TerminoRaicesSinMultiplicidad", FilaExito::TerminoRaicesSinMultiplicidad},
    {"SinExtremosAbsolutos", FilaExito::SinExtremosAbsolutos},
    {"TieneDerivadaDibujada", FilaExito::TieneDerivadaDibujada},
    {"SegundoMismaDerivada", FilaExito::SegundoMismaDerivada},
    {"TangenteCorrecta", FilaExito::TangenteCorrecta},
    {"EscribaValor", FilaExito::EscribaValor},
    {"MinimoSinMaximo", FilaExito::MinimoSinMaximo},
    {"MaximoSinMinimo", FilaExito::MaximoSinMinimo},
    {"SinExtremosAbsolutosEnGrafica", FilaExito::SinExtremosAbsolutosEnGrafica},
    {"TerminoMonotoniaEnGrafica", FilaExito::TerminoMonotoniaEnGrafica},
    {"SegundoMismoSigno", FilaExito::SegundoMismoSigno},
    {"SinConcavidad", FilaExito::SinConcavidad},
    {"NumeroRaicesPosible", FilaExito::NumeroRaicesPosible},
    {"ConstanteSinMonotonia", FilaExito::ConstanteSinMonotonia},
    {"Reserva", FilaExito::Reserva},
    {"ConstanteConExtremos", FilaExito::ConstanteConExtremos},
    {"ConstanteConRango", FilaExito::ConstanteConRango},
    {"NormalCorrecta", FilaExito::NormalCorrecta},
    {"NormalDada", FilaExito::NormalDada},
    {"SinExtremosPedidos", FilaExito::SinExtremosPedidos},
    {"ExtremoPedido", FilaExito::ExtremoPedido},
}};

// The highest of the named rows: a table that ends before it is damaged.
template <std::size_t N>
constexpr std::int16_t UltimaFilaNombrada(const std::array<FilaNombrada, N> &filas)
{
    // Starting at 0 means an empty array gives 0 and a negative row could never win. Every listed
    // row is 0 or more.
    std::int16_t ultima = 0;
    // Keeps the larger of the running maximum and each row. Over FilasErrorNombradas it ends at
    // 230 (PegadoRechazado), and over FilasExitoNombradas at 78.
    for (const FilaNombrada &f : filas)
        ultima = f.fila > ultima ? f.fila : ultima;
    return ultima;
}
