// Replays saved fuzz inputs through a target without libFuzzer (the gcc build): each file
// given, or each file of each folder given, in name order. A broken rule aborts the process.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path caminho = argv[i];
        if (std::filesystem::is_directory(caminho)) {
            for (const auto& item : std::filesystem::directory_iterator(caminho)) {
                if (item.is_regular_file()) {
                    arquivos.push_back(item.path());
                }
            }
        } else {
            arquivos.push_back(caminho);
        }
    }
    std::sort(arquivos.begin(), arquivos.end());
    if (arquivos.empty()) {
        std::fprintf(stderr, "Nenhuma entrada para reproduzir.\n");
        return 1;
    }
    for (const auto& arquivo : arquivos) {
        std::ifstream f(arquivo, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "Não foi possível ler %s\n", arquivo.c_str());
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", arquivo.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu entradas reproduzidas\n", arquivos.size());
    return 0;
}
