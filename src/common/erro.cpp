/*
 * Turns an Erro into the Portuguese message shown to the user. Conteudo errors return their detail
 * unchanged. The other kinds build a sentence from the kind of failure and the file name, add the
 * errno reason in parentheses and any detail after a colon, and end with a period. File names go
 * through nomeParaMensagem, so a control character in a path appears by name.
 */
#include "common/erro.h"

#include "common/cp1252.h"
#include "common/texto.h"

#include <cerrno>

namespace veldra {

namespace {

// Gives a short reason for an errno value. Codes not listed fall through to a generic text with
// the number: code 7 gives "erro do sistema 7".
std::string motivo(int codigo) {
    switch (codigo) {
    case ENOENT:
        return std::string("arquivo ou pasta inexistente");
    case EACCES:
    case EPERM:
        return std::string("permissão negada"_w);
    case EROFS:
        return std::string("disco somente para leitura");
    case ENOSPC:
        return std::string("disco cheio");
    case EISDIR:
        return std::string("é uma pasta"_w);
    case ENOTDIR:
        return std::string("caminho inválido"_w);
    case EBUSY:
    case ETXTBSY:
        return std::string("arquivo em uso");
    case EIO:
        return std::string("erro de entrada/saída"_w);
    case EFBIG:
        return std::string("arquivo grande demais");
    case EINVAL:
        return std::string("nome de arquivo inválido"_w);
    default:
        return std::string("erro do sistema ") + std::to_string(codigo);
    }
}

} // namespace

std::string nomeParaMensagem(const std::filesystem::path& arquivo) {
    // Passes the path's string through deUtf8 and then mostraControles, so a NUL byte in the name
    // reads as <NUL> instead of cutting the message short.
    return mostraControles(deUtf8(arquivo.string()));
}

std::string Erro::mensagem() const {
    // A content error carries its whole message in detalhe, so no file name, reason or final
    // period is added.
    if (tipo == Tipo::Conteudo) {
        return detalhe;
    }
    const std::string nome = nomeParaMensagem(arquivo);
    std::string texto;
    switch (tipo) {
    case Tipo::Abrir:
        texto = codigoSistema == ENOENT ? "O arquivo " + nome + std::string(" não foi encontrado"_w)
                                        : std::string("Não foi possível abrir o arquivo "_w) + nome;
        break;
    case Tipo::Ler:
        texto = "Erro ao ler o arquivo " + nome;
        break;
    case Tipo::Alterado:
        texto = "O arquivo " + nome + std::string(" foi alterado por outro programa durante a leitura"_w);
        break;
    case Tipo::Gravar:
        texto = std::string("Não foi possível gravar o arquivo "_w) + nome;
        break;
    case Tipo::Substituir:
        texto = std::string("Não foi possível substituir o arquivo "_w) + nome;
        break;
    case Tipo::Apagar:
        texto = std::string("Não foi possível apagar o arquivo "_w) + nome;
        break;
    case Tipo::CriarPasta:
        texto = std::string("Não foi possível criar a pasta "_w) + nome;
        break;
    // Already handled by the early return above; it is listed so the switch covers every Tipo.
    case Tipo::Conteudo:
        break;
    }
    // Under Abrir, a missing file already says "não foi encontrado", so the ENOENT reason would
    // repeat it. Every other non-zero errno adds its reason: Gravar with ENOSPC ends "... gravar o
    // arquivo X (disco cheio).".
    if (codigoSistema != 0 && !(tipo == Tipo::Abrir && codigoSistema == ENOENT)) {
        texto += " (" + motivo(codigoSistema) + ")";
    }
    if (!detalhe.empty()) {
        texto += ": " + detalhe;
    }
    return texto + ".";
}

} // namespace veldra
