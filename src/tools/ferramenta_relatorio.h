#pragma once

// veldra9-relatorio, the batch tool: any report without the desktop program, for scripts,
// scheduled jobs and checks.
//
//     veldra9-relatorio [--pasta DIR] [--html ARQ] [--data-evento DD/MM/AAAA] RELATORIO ARGS...
//
// The body goes to `corpo` (standard output) unless --html names a page. Exit status 0: the
// body or page was written (a message may have been shown as well); 1: the desktop program
// would have shown a message and no page; 2: the command line was wrong.

#include "reports/corpo.h"
#include "reports/relatorio.h"

#include <string>
#include <vector>

namespace veldra {

struct SaidaFerramenta {
    int status = 0;
    std::string erros; // for standard error, UTF-8, each message ended by a line feed
    std::string ajuda; // for standard output (--help), UTF-8
};

// `argumentos` without the program name, as the terminal hands them (UTF-8).
SaidaFerramenta executaFerramenta(const std::vector<std::string>& argumentos, const Agora& agora,
                                  CorpoRelatorio& corpo);

// "Now" in the local time zone: the instant of SOURCE_DATE_EPOCH (seconds since 1970) when it
// is set and valid, else the clock. Its date is always one lerData reads (years 1 to 9999): an
// instant outside them, like a value that is no number, leaves SOURCE_DATE_EPOCH ignored.
Agora agoraDoAmbiente();

} // namespace veldra
