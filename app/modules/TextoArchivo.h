#pragma once
// How the program reads the bytes of its own text files (the text tables,
// the help pages, titles and remarks, the support pages). They are UTF-8,
// a leading byte-order mark skipped; one that is not valid UTF-8 is read as
// Windows-1252, the code page a Spanish Windows editor saves in, so a file
// a teacher edited still shows its accents.
#include <string>
#include <string_view>

// The file's text in UTF-8.
std::string TextoUtf8(std::string_view bytes);

// Whether the bytes can be a text at all: no NUL and no other control
// character than a tab, a line end or a page break. A picture or a program
// saved under a page's name is not.
bool EsTexto(std::string_view bytes);
