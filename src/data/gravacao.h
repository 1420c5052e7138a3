#pragma once

// Writing data files so that a failure never loses one: a rewrite goes to a work file in
// the same folder, which is flushed to disk and then renamed over the target. At every
// moment the target is the old file or the new one.

#include "common/erro.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace veldra {

// Called by a replacement once the work file is complete on disk, just before the rename;
// when it returns false the replacement fails there, as a crash or a refused rename would
// (with the errno it set, such as ENOSPC, or EIO when it set none).
// Empty (the program's case): the rename goes on. The tests reach that moment through it.
using AntesDeRenomear = std::function<bool(const std::filesystem::path& trabalho)>;

// Replaces `alvo` with `conteudo` through the work file `trabalho` (same folder). The new
// file keeps the permissions of the old one. On failure the work file is removed and
// `alvo` is left as it was; the error names `alvo`, the file the user knows.
Resultado<void> substituiArquivo(const std::filesystem::path& alvo, const std::filesystem::path& trabalho,
                                 std::string_view conteudo, const AntesDeRenomear& antesDeRenomear = {});

// The same replacement written piece by piece, for contents too large to hold in memory:
// `inicia` creates the work file, `grava` appends to it, `conclui` flushes it and renames it
// over the target. Until `conclui` has succeeded the target is as it was; an object destroyed
// before that, or after a failure, removes its work file.
class SubstituicaoArquivo final {
public:
    static Resultado<SubstituicaoArquivo> inicia(const std::filesystem::path& alvo,
                                                 const std::filesystem::path& trabalho,
                                                 AntesDeRenomear antesDeRenomear = {});
    SubstituicaoArquivo(SubstituicaoArquivo&& outro) noexcept;
    SubstituicaoArquivo& operator=(SubstituicaoArquivo&&) = delete;
    ~SubstituicaoArquivo();

    Resultado<void> grava(std::string_view dados);
    Resultado<void> conclui();

private:
    friend Resultado<void> concluiSubstituicao(const std::filesystem::path& alvo,
                                               const std::filesystem::path& trabalho,
                                               const AntesDeRenomear& antesDeRenomear);
    SubstituicaoArquivo(std::filesystem::path alvo, std::filesystem::path trabalho, int descritor,
                        AntesDeRenomear antesDeRenomear);
    Erro falha(Erro::Tipo tipo, const std::filesystem::path& arquivo);

    std::filesystem::path m_alvo;
    std::filesystem::path m_trabalho;
    int m_descritor;
    AntesDeRenomear m_antesDeRenomear;
};

// The last step of a replacement whose work file another writer made whole (a library that
// writes to a file name): the work file is flushed to disk and renamed over `alvo`. On
// failure the work file is removed and `alvo` is left as it was.
Resultado<void> concluiSubstituicao(const std::filesystem::path& alvo, const std::filesystem::path& trabalho,
                                    const AntesDeRenomear& antesDeRenomear = {});

// A work file beside `alvo`, in the same folder: ".NAME.tmp", hidden from a file dialog.
std::filesystem::path trabalhoAoLado(const std::filesystem::path& alvo);

// Writes every byte to an open file descriptor, again after a write a signal interrupted.
// False, with errno set, when a write fails.
bool gravaNoDescritor(int descritor, std::string_view dados);

// Creates `arquivo` with no lines when it does not exist; an existing file is left alone.
Resultado<void> criaSeAusente(const std::filesystem::path& arquivo);

// Removes a file; a file that is already gone is not an error.
Resultado<void> apagaArquivo(const std::filesystem::path& arquivo);

} // namespace veldra
