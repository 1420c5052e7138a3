#pragma once

// A POSIX file descriptor closed with its owner.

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

    // Closes now; the result of close().
    int fecha() {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

} // namespace veldra
