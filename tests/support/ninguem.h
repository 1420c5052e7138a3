#pragma once

// The unprivileged user "nobody", for the tests that need permissions to hold as root: root
// ignores them, so a root test hands its folder to "nobody" and checks files, or runs a
// process, as that user. For a plain user nothing changes: permissions already apply.

#include <filesystem>
#include <grp.h>
#include <sys/fsuid.h>
#include <sys/types.h>
#include <unistd.h>

namespace veldra::testes {

inline constexpr uid_t kNinguem = 65534;
inline constexpr gid_t kGrupoNinguem = 65534;

inline bool eRoot() {
    return ::geteuid() == 0;
}

// As root: `pasta` and everything under it belong to "nobody" (links themselves, not what
// they point at). Nothing for a plain user.
inline void entregaAoNinguem(const std::filesystem::path& pasta) {
    if (!eRoot()) {
        return;
    }
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta)) {
        [[maybe_unused]] const int r = ::lchown(entrada.path().c_str(), kNinguem, kGrupoNinguem);
    }
    [[maybe_unused]] const int r = ::lchown(pasta.c_str(), kNinguem, kGrupoNinguem);
}

// As root: this process becomes "nobody" for good, without root's groups; false when it
// could not. Call it only in a child process. True at once for a plain user.
inline bool tornaSeNinguem() {
    if (!eRoot()) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(kGrupoNinguem) == 0 && ::setuid(kNinguem) == 0;
}

// As root, while it lives: this thread's file operations are checked as "nobody" (setfsuid),
// given back to root after. Nothing for a plain user.
class ArquivosComoNinguem final {
public:
    ArquivosComoNinguem() {
        if (eRoot()) {
            ::setfsgid(kGrupoNinguem);
            ::setfsuid(kNinguem);
        }
    }
    ArquivosComoNinguem(const ArquivosComoNinguem&) = delete;
    ArquivosComoNinguem& operator=(const ArquivosComoNinguem&) = delete;
    ~ArquivosComoNinguem() {
        if (eRoot()) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
};

} // namespace veldra::testes
