/*
 * Reads and rewrites the agreement's parameter file. The loader parses each line with
 * leLinhaParametro into the table. The writer rebuilds the file from the table and carries over
 * the lines beginning with "9" from the file in PastaDados. Both read through LeitorLinhas with
 * the kLimiteLinha cut, and a cut line is an error only where its content would be kept. After a
 * load, the path slots are checked with recusaCaminho through recusaCaminhos, so that a refusal
 * names the slot and the line to correct.
 */
#include "data/parametros.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"

#include <optional>

namespace veldra {

namespace {

// Characters 1-2 read as a whole number: blanks before it, an optional sign, digits.
std::optional<int> numeroDoSlot(std::string_view doisCaracteres) {
    // Only two characters come in, so n stays at most 99 and cannot overflow. Traced: " 3" skips
    // one blank and gives 3; "-1" gives -1; " +" and "  " reach the end with no digit and give
    // nothing; "1a" stops at 'a' and gives nothing.
    std::size_t i = 0;
    while (i < doisCaracteres.size() && doisCaracteres[i] == ' ') {
        ++i;
    }
    bool negativo = false;
    if (i < doisCaracteres.size() && (doisCaracteres[i] == '+' || doisCaracteres[i] == '-')) {
        negativo = doisCaracteres[i] == '-';
        ++i;
    }
    if (i == doisCaracteres.size()) {
        return std::nullopt;
    }
    int n = 0;
    for (; i < doisCaracteres.size(); ++i) {
        const char c = doisCaracteres[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return negativo ? -n : n;
}

// Written as they stand, after the filled slots, and only when slot 18 is empty; each begins with
// a slot number from 17 to 30, so a later load reads them as slot lines.
constexpr std::string_view kLinhasPadrao[] = {
    "17:20916/05/2008",
    "18:25",
    "19:00",
    "20:00",
    "21:00",
    "22:00",
    "23:00",
    "24:00",
    "25:00",
    "26:00",
    "27:00",
    "28:00",
    "29:00",
    "30:00",
};

// The slots that hold paths.
constexpr int kSlotsCaminho[] = {1, 2, 3, 4, 16};

// The refusal of the first path slot that holds a control character, naming the line of
// `origem` to correct.
// A line of the file as a message quotes it: its control characters by name, and no more than
// its first 60 bytes (the line may be megabytes long).
std::string trechoParaMensagem(std::string_view linha) {
    // A line of 100 bytes is cut to its first 60 before its controls are named, and then gets
    // "..."; a line of 60 bytes or fewer is shown whole.
    constexpr std::size_t kMaximo = 60;
    return linha.size() <= kMaximo ? mostraControles(linha)
                                   : mostraControles(linha.substr(0, kMaximo)) + "...";
}

// The slots are tried in the order of kSlotsCaminho, so with controls in both slot 2 and slot 16
// only slot 2 is reported; the refusal and the correction are joined by a CR.
std::optional<Erro> recusaCaminhos(const TabelaParametros& tabela, std::string_view origem) {
    for (const int slot : kSlotsCaminho) {
        if (auto recusa = recusaCaminho(slot, tabela[slot])) {
            return Erro::deConteudo(*recusa + "\r" + mensagemCorrecao(slot, origem));
        }
    }
    return std::nullopt;
}

} // namespace

// The slot is padded to two digits: slot 3 gives "Corrija a linha 03 de ...".
std::string mensagemCorrecao(int slot, std::string_view origem) {
    return "Corrija a linha " + ZerosEsquerda(std::to_string(slot), 2) + " de " + std::string(origem) + ".";
}

// Only the first control character is named, while mostraControles shows the whole value; a slot
// outside kSlotsCaminho gives nothing even when it holds controls.
std::optional<std::string> recusaCaminho(int slot, std::string_view valor) {
    const std::size_t posicao = posicaoControle(valor);
    if (posicao == std::string_view::npos) {
        return std::nullopt;
    }
    for (const int caminho : kSlotsCaminho) {
        if (caminho == slot) {
            return std::string("O parâmetro "_w) + ZerosEsquerda(std::to_string(slot), 2) + " (" +
                   std::string(kSlots[static_cast<std::size_t>(slot - 1)].significado) +
                   std::string(") contém um caractere de controle ("_w) +
                   std::string(nomeControle(valor[posicao])) + std::string(") e não pode ser usado: \""_w) +
                   mostraControles(valor) + "\".";
        }
    }
    return std::nullopt;
}

std::string_view TabelaParametros::codigoConvenioCurto() const {
    // Campo counts from column 1, so a code of four characters gives those four.
    return Campo(codigoConvenio(), 1, 6);
}

bool TabelaParametros::convenioDeFolha() const {
    // A servico shorter than five characters gives a shorter field, which never equals "FOLHA".
    return Campo(servico(), 1, 5) == "FOLHA";
}

std::filesystem::path TabelaParametros::pastaDados() const {
    return pastaDeTexto(textoPastaDados());
}

std::filesystem::path TabelaParametros::arquivoDados(std::string_view nome) const {
    return localizaArquivo(pastaDados(), nome);
}

std::filesystem::path arquivoParametros(const TabelaParametros& tabela,
                                        const std::filesystem::path& pastaPrograma) {
    // The table is read as it is at the call: carregaParametros asks for the path before clearing
    // the table, so slot 16 from an earlier load picks the file in that data folder.
    if (tabela.textoPastaDados().size() >= 6) {
        return tabela.arquivoDados(kArquivoParametros);
    }
    return localizaArquivo(pastaPrograma, kArquivoParametros);
}

LinhaParametro leLinhaParametro(std::string_view linha) {
    // "98:", "00:" and "-1:" hold numbers outside 1-30 and come back as lines of another kind, not
    // errors; "ab:" comes back as NumeroInvalido.
    if (linha.size() < 3 || linha[2] != ':') {
        return {};
    }
    const auto slot = numeroDoSlot(linha.substr(0, 2));
    if (!slot) {
        return {LinhaParametro::Tipo::NumeroInvalido, 0, {}};
    }
    if (*slot < 1 || *slot > kTotalSlots) {
        return {};
    }
    return {LinhaParametro::Tipo::Slot, *slot, Apara(linha.substr(3))};
}

std::string linhaSlot(int slot, std::string_view valor) {
    std::string linha = ZerosEsquerda(std::to_string(slot), 2);
    linha.push_back(':');
    linha.append(valor);
    return linha;
}

Resultado<void> carregaParametros(TabelaParametros& tabela, const std::filesystem::path& pastaPrograma) {
    auto leitor = LeitorLinhas::abre(arquivoParametros(tabela, pastaPrograma));
    if (!leitor) {
        return leitor.erro();
    }
    leitor->limitaLinhas(kLimiteLinha);
    tabela.limpa();
    // A path with a control character names another file than the one written (a NUL byte
    // cuts it short): nothing of the file is kept, so that no path of it is ever used.
    const auto recusa = [&]() -> std::optional<Erro> {
        auto erro = recusaCaminhos(tabela, nomeParaMensagem(leitor->arquivo()));
        if (erro) {
            tabela.limpa();
        }
        return erro;
    };
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const LinhaParametro lida = leLinhaParametro(linha);
        if (lida.tipo == LinhaParametro::Tipo::NumeroInvalido) {
            if (auto erro = recusa()) {
                return *erro;
            }
            return Erro::deConteudo(std::string("Número de parâmetro inválido na linha "_w) +
                                    std::to_string(leitor->numeroLinha()) + " de " +
                                    nomeParaMensagem(leitor->arquivo().filename()) + ": \"" +
                                    trechoParaMensagem(linha) + "\"");
        }
        if (lida.tipo != LinhaParametro::Tipo::Slot) {
            continue;
        }
        // Only slot lines are tested for a cut: a long line of another kind, such as a "99:" line,
        // is skipped without error.
        if (leitor->linhaCortada()) {
            if (auto erro = recusa()) {
                return *erro;
            }
            return leitor->erroLinhaCortada();
        }
        // A later line of the same number overwrites the earlier one.
        tabela[lida.slot] = std::string(lida.valor);
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    if (auto erro = recusa()) {
        return *erro;
    }
    return {};
}

Resultado<void> gravaParametros(const TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear) {
    std::string conteudo;
    int preenchidos = 0;
    // Every slot is checked for a line feed before the current file is opened, so one bad slot
    // stops the whole rewrite.
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        // A line feed would end the slot's line early and make the rest a line of its own
        // (such as "16:" naming another data folder).
        if (tabela[slot].find('\n') != std::string::npos) {
            // linhaSlot with an empty value gives "NN:", whose first two characters are the padded
            // number.
            return Erro::deConteudo(std::string("O parâmetro "_w) + linhaSlot(slot, {}).substr(0, 2) +
                                    std::string(" tem uma quebra de linha e não pode ser gravado no "
                                                "arquivo de parâmetros; o arquivo ficou como estava."_w));
        }
        // Empty slots write no line and do not count toward preenchidos.
        if (!tabela[slot].empty()) {
            conteudo.append(linhaSlot(slot, tabela[slot])).append("\r\n");
            ++preenchidos;
        }
    }
    if (tabela[18].empty()) {
        for (const auto linha : kLinhasPadrao) {
            conteudo.append(linha).append("\r\n");
        }
    }
    const std::filesystem::path atual = tabela.arquivoDados(kArquivoParametros);
    auto leitor = LeitorLinhas::abre(atual);
    if (!leitor) {
        return leitor.erro();
    }
    leitor->limitaLinhas(kLimiteLinha);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        // Any line beginning with "9", including the agency and group lines, is carried over in
        // file order after the slots and the defaults. A line that is not kept may be of any
        // length.
        if (!linha.empty() && linha.front() == '9') {
            if (leitor->linhaCortada()) {
                return leitor->erroLinhaCortada();
            }
            conteudo.append(linha).append("\r\n");
        }
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    // The current file has already been read at this point, so its errors are reported even when
    // too few slots are filled. With 15 filled slots, the call returns success and writes nothing.
    if (preenchidos <= 15) {
        return {};
    }
    // The new content goes through the work file veldra1.tmp in PastaDados, and antesDeRenomear is
    // passed along unchanged.
    return substituiArquivo(atual, tabela.pastaDados() / "veldra1.tmp", conteudo, antesDeRenomear);
}

} // namespace veldra
