#pragma once
// What each of the program's own libraries shows the others. Their symbols
// are hidden unless a class or a function is marked with its library's
// macro, so that the program's start binds only what another library or
// program calls.
#define QUORVANE_EXPORTA __attribute__((visibility("default")))

#define RUNTIME_EXPORTA QUORVANE_EXPORTA    // quorvane_runtime
#define PLATAFORMA_EXPORTA QUORVANE_EXPORTA // quorvane_platform
#define PERSONAJE_EXPORTA QUORVANE_EXPORTA  // quorvane_personaje
#define VOZQT_EXPORTA QUORVANE_EXPORTA      // quorvane_voz_qt
#define HALMERED_EXPORTA QUORVANE_EXPORTA   // halmered
#define PLOTRANE_EXPORTA QUORVANE_EXPORTA   // plotrane
#define DEXTAVO_EXPORTA QUORVANE_EXPORTA    // dextavo
#define KELVARO_EXPORTA QUORVANE_EXPORTA    // kelvaro
#define WYSTRAL_EXPORTA QUORVANE_EXPORTA    // wystral
#define LIBRO_EXPORTA QUORVANE_EXPORTA      // zeltrano_libro
