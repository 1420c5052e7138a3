#pragma once

// Printing a report's lines: page after page of fixed-width lines, each painted as it is
// reached, so that a page of a million lines prints without laying out the whole text.

class QFont;
class QPrinter;

namespace veldra {

class LinhasVisor;

// Prints every line in `fonte` at 10 points, or smaller (not below 5) so that the longest
// line fits the page's width, inside a margin of 2 cm; each sheet's number at its foot.
void imprimeLinhas(QPrinter& impressora, const LinhasVisor& linhas, const QFont& fonte);

} // namespace veldra
