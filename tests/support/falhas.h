#pragma once

// What the fault-table tests share: permissions that hold for root too, a full disk, and the
// data files compared before and after a command.
//
// The tests run as root in CI and as a plain user on a developer's machine; every case runs
// in both:
// - Permissions: root ignores them, so a root process hands the test folder to the user
//   "nobody" and checks files as that user (setfsuid, this thread only, given back after).
// - A full disk: root mounts a small tmpfs and fills it; a plain user cannot mount, nor can
//   root without CAP_SYS_ADMIN (in a container), and then the write fails instead through the
//   seam of the data layer (AntesDeRenomear), with ENOSPC.

#include "data/gravacao.h"
#include "ninguem.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace veldra::testes {

// While it lives, file permissions apply to this thread's file operations even for root:
// the folder tree goes to "nobody" and the thread checks files as "nobody". For a plain user
// nothing changes: permissions already apply.
class PermissoesValem final {
public:
    explicit PermissoesValem(const std::filesystem::path& pasta) {
        entregaAoNinguem(pasta);
        m_comoNinguem.emplace();
    }

private:
    std::optional<ArquivosComoNinguem> m_comoNinguem;
};

// Sets the permission bits of a file or folder (0555: read-only folder; 0000: unreadable).
inline void permissoes(const std::filesystem::path& caminho, mode_t modo) {
    ASSERT_EQ(::chmod(caminho.c_str(), modo), 0) << caminho;
}

// A folder whose disk is full. As root: a 256 KiB tmpfs mounted on it (room for the demo
// agreement, about 120 KiB in 4 KiB blocks), filled by `enche`. As a plain user, or as root
// when the mount is not permitted: an ordinary folder, `real()` is false, and
// `antesDeRenomear` fails every rewrite with ENOSPC.
class DiscoCheio final {
public:
    explicit DiscoCheio(std::filesystem::path pasta) : m_pasta(std::move(pasta)) {
        std::filesystem::create_directories(m_pasta);
        if (!eRoot()) {
            return;
        }
        if (::mount("tmpfs", m_pasta.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0) {
            m_montado = true;
        } else if (errno == EPERM) {
            // Root without CAP_SYS_ADMIN: the same fault as for a plain user, through the seam.
            static bool avisado = false;
            if (!avisado) {
                avisado = true;
                std::printf("note: root may not mount a tmpfs here (%s); a full disk is made through "
                            "the seam instead, as for a plain user\n",
                            std::strerror(EPERM));
            }
        } else {
            ADD_FAILURE() << "root could not mount a tmpfs on " << m_pasta << ": " << std::strerror(errno);
        }
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;
    ~DiscoCheio() {
        if (m_montado) {
            ::umount2(m_pasta.c_str(), MNT_DETACH);
        }
    }

    const std::filesystem::path& pasta() const { return m_pasta; }
    bool real() const { return m_montado; }

    // Takes every free block of the tmpfs but those that hold `livre` bytes: with a few left,
    // a small file still fits and the next one does not.
    void enche(std::uintmax_t livre = 0) {
        if (!m_montado) {
            return;
        }
        const std::filesystem::path enchimento = m_pasta / ".enchimento";
        {
            std::ofstream saida(enchimento, std::ios::binary);
            const std::string bloco(512, 'x');
            while (saida.write(bloco.data(), static_cast<std::streamsize>(bloco.size())) && saida.flush()) {
            }
        }
        struct statvfs disco {};
        ASSERT_EQ(::statvfs(m_pasta.c_str(), &disco), 0);
        ASSERT_EQ(disco.f_bavail, 0u) << "the tmpfs was not filled";
        if (livre == 0) {
            return;
        }
        // Writes of 512 bytes fill whole blocks: giving back whole blocks frees exactly them.
        const std::uintmax_t blocos = (livre + disco.f_frsize - 1) / disco.f_frsize;
        const std::uintmax_t tamanho = std::filesystem::file_size(enchimento);
        ASSERT_GE(tamanho, blocos * disco.f_frsize);
        std::filesystem::resize_file(enchimento, tamanho - blocos * disco.f_frsize);
        ASSERT_EQ(::statvfs(m_pasta.c_str(), &disco), 0);
        ASSERT_EQ(disco.f_bavail, blocos);
    }
    // Gives the space back.
    void esvazia() { std::filesystem::remove(m_pasta / ".enchimento"); }

    // The seam for the rewrites: empty on a real full disk, else one that fails with ENOSPC.
    AntesDeRenomear antesDeRenomear() const {
        if (m_montado) {
            return {};
        }
        return [](const std::filesystem::path&) {
            errno = ENOSPC;
            return false;
        };
    }

private:
    std::filesystem::path m_pasta;
    bool m_montado = false;
};

// Every file under a folder with its bytes (folders as "<pasta>"), to compare before and after.
inline std::map<std::string, std::string> retrato(const std::filesystem::path& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
        const std::string nome = std::filesystem::relative(e.path(), pasta).string();
        if (nome == ".enchimento") {
            continue;
        }
        if (e.is_directory()) {
            arquivos[nome] = "<pasta>";
            continue;
        }
        std::ifstream f(e.path(), std::ios::binary);
        arquivos[nome] = std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    return arquivos;
}

} // namespace veldra::testes
