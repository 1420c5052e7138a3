/*
 * The first-run setup of an agreement: the three questions, the checks of their answers and of the
 * program folder, and the writing of the starting files. criaArquivosIniciais checks the folder
 * again and builds the parameter file from linhasParametrosIniciais. It writes that file, then
 * creates the client and entry files where they are absent. A failure after the parameter file is
 * written deletes it, and deletes the client file too when this call made it. The answers are not
 * checked by the writer, so they go through verificaRespostas first.
 */
#include "desktop/primeira_execucao.h"

#include "common/cp1252.h"
#include "common/dv_conta.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/parametros.h"
#include "data/registros.h"

namespace veldra {

// Each entry holds a title, a prompt and the answer used on Cancel. The account default gives 16
// digits once its separators are removed.
const std::array<PerguntaConvenio, 3> kPerguntasConvenio = {{
    {"Código do Convênio"_w, "Digite completo", "123456110001"},
    {"Nome do Convênio"_w, "Digite o Nome do convênio"_w, "CONVENIO TESTE"},
    {"Conta-Corrente do Convênio"_w, "Digite no formato:", "0000.000.00000000-0"},
}};

std::optional<std::string> verificaRespostas(const RespostasConvenio& respostas) {
    // Problems accumulate in one string so that a single message names all of them. Every message
    // except the code-length one starts with a blank.
    std::string erro;
    if (respostas.codigo.size() != 12) {
        erro = "O código do convênio não foi digitado completo."_w;
    }
    // A control byte (a line break, a NUL, a tab) in an answer would end or spoil its line of
    // the parameter file: "06:NOME" followed by a line of its own.
    if (posicaoControle(respostas.codigo) != std::string::npos) {
        erro +=
            " O código do convênio tem uma quebra de linha ou outro caractere que não pode ser gravado."_w;
    }
    if (respostas.nome.empty()) {
        erro += " O nome do convênio não foi digitado."_w;
    } else if (posicaoControle(respostas.nome.substr(0, 20)) != std::string::npos) {
        erro += " O nome do convênio tem uma quebra de linha ou outro caractere que não pode ser gravado."_w;
    }
    // The account is reduced by SoNumeros and must give 16 characters. DvConta of the first 15
    // must equal the 16th.
    const std::string digitos = SoNumeros(respostas.conta);
    if (digitos.size() != 16) {
        erro += " O número da conta não foi digitado no formato esperado."_w;
    } else if (DvConta(digitos.substr(0, 15)) != digitos.substr(15, 1)) {
        erro += " Conta com DV inválido"_w;
    }
    // The agency test runs even when the length test failed; substr copes with a shorter string.
    if (digitos.substr(0, 4) == "0000") {
        erro += " Conta com AG inválida"_w;
    }
    if (erro.empty()) {
        return std::nullopt;
    }
    return std::string("O convênio não pode ser incluído. Erro:\r"_w) + erro;
}

std::optional<std::string> verificaPastaPrograma(const std::filesystem::path& pastaPrograma) {
    // The native path string is converted with deUtf8 to its stored form. It is accepted only when
    // converting back gives the same bytes and it has no control byte.
    const std::string caminho = pastaPrograma.string();
    const std::string guardado = deUtf8(caminho);
    // A control character would break the line "16:" of the parameter file, or be refused
    // when it is loaded.
    if (paraUtf8(guardado) == caminho && posicaoControle(caminho) == std::string::npos) {
        return std::nullopt;
    }
    // The message shows the folder in its stored form, passed through mostraControles.
    return std::string("O programa não pode ser usado na pasta\r"_w) + mostraControles(guardado) +
           std::string("\rO nome dessa pasta tem caracteres que os arquivos do convênio não conseguem "
                       "guardar.\rCopie o programa para uma pasta cujo nome tenha só letras, números e "
                       "acentos do português e abra-o de novo."_w);
}

std::vector<std::string> linhasParametrosIniciais(std::string_view pastaPrograma,
                                                  const RespostasConvenio& respostas) {
    std::vector<std::string> linhas;
    // Writes one line per entry of kSlots, in table order. The value depends on the slot's origin:
    // a fixed default, the folder text joined to the default, or an answer.
    for (const DescricaoSlot& d : kSlots) {
        std::string valor;
        switch (d.origem) {
        case DescricaoSlot::Padrao::Fixo:
            valor = d.padrao;
            break;
        case DescricaoSlot::Padrao::NaPasta:
            valor = std::string(pastaPrograma).append(d.padrao);
            break;
        case DescricaoSlot::Padrao::Respondido:
            // Slot 5 takes the code, slot 6 the name cut to 20 characters, and any other answered
            // slot the account's digits.
            valor = d.numero == 5   ? respostas.codigo
                    : d.numero == 6 ? respostas.nome.substr(0, 20)
                                    : SoNumeros(respostas.conta);
            break;
        }
        linhas.push_back(linhaSlot(d.numero, valor));
    }
    // Four group lines close the file, "99:GRUPO01" to "99:GRUPO04".
    for (int grupo = 1; grupo <= 4; ++grupo) {
        linhas.push_back("99:GRUPO0" + std::to_string(grupo));
    }
    return linhas;
}

Resultado<void> criaArquivosIniciais(const std::filesystem::path& pastaPrograma,
                                     const RespostasConvenio& respostas,
                                     const AntesDeRenomear& antesDeRenomear) {
    if (auto mensagem = verificaPastaPrograma(pastaPrograma)) {
        return Erro::deConteudo(std::move(*mensagem));
    }
    std::string conteudo;
    for (const auto& linha : linhasParametrosIniciais(textoDePasta(pastaPrograma), respostas)) {
        conteudo.append(linha).append("\r\n");
    }
    const std::filesystem::path clientes = localizaArquivo(pastaPrograma, kArquivoClientes);
    const std::filesystem::path lancamentos = localizaArquivo(pastaPrograma, kArquivoLancamentos);
    // Recorded before anything is written, so the undo step removes the client file only when this
    // call created it.
    const bool tinhaClientes = existeArquivo(pastaPrograma, kArquivoClientes);

    const std::filesystem::path parametrosNovo = localizaArquivo(pastaPrograma, kArquivoParametros);
    // The parameter file is written first; when that fails, nothing else has been touched.
    if (auto r = substituiArquivo(parametrosNovo, pastaPrograma / "veldra1.tmp", conteudo, antesDeRenomear);
        !r) {
        return r;
    }
    // Removal errors are discarded, so the error returned is the one that caused the undo.
    auto desfaz = [&](const Erro& erro) -> Resultado<void> {
        (void)apagaArquivo(parametrosNovo);
        if (!tinhaClientes) {
            (void)apagaArquivo(clientes);
        }
        return erro;
    };
    if (auto r = criaSeAusente(clientes); !r) {
        return desfaz(r.erro());
    }
    if (auto r = criaSeAusente(lancamentos); !r) {
        return desfaz(r.erro());
    }
    return {};
}

} // namespace veldra
