#pragma once

// A POSIX file descriptor closed with its owner.

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/types.h>
#include <unistd.h>

namespace veldra {

class Descritor final {
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    ~Descritor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    int get() const { return m_fd; }

private:
    int m_fd;
};

// A path holding a NUL byte would reach the system cut at that byte and name another file:
// every call that hands a path to the system refuses such a path first.
inline bool caminhoComNul(const std::filesystem::path& caminho) {
    return caminho.native().find('\0') != std::string::npos;
}

// open(2) of a path; one that holds a NUL byte is refused with EINVAL, and nothing is opened.
inline int abreCaminho(const std::filesystem::path& caminho, int flags, mode_t modo = 0) {
    if (caminhoComNul(caminho)) {
        errno = EINVAL;
        return -1;
    }
    return ::open(caminho.c_str(), flags, modo);
}

} // namespace veldra
