#include "io/descriptor_read.h"

#ifdef Q_OS_UNIX

#include "io/design_file.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flange {

namespace {

// Whether data still to come is worth waiting for: a pipe, socket or terminal delivers it when its
// writer or typist gets to it. Any other descriptor that answers "try again" (a kernel file such
// as /proc/kmsg, "regular" by its kind) may never deliver anything.
bool deliversLate(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    return S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || ::isatty(fd) == 1;
}

// Waits until the descriptor has data or its end to read; false when waiting failed.
bool waitForData(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    for (;;) {
        if (::poll(&wanted, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

} // namespace

DescriptorRead readDesignBytes(int fd, qsizetype expected)
{
    const qsizetype limit = maxDesignFileBytes + 1;
    DescriptorRead read{
        QByteArray(std::clamp<qsizetype>(expected + 1, 1, limit), Qt::Uninitialized), 0};
    QByteArray& bytes = read.bytes;
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() == limit)
                break;
            bytes.resize(std::min(limit, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got == 0)
            break;
        if (got < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if ((error == EAGAIN || error == EWOULDBLOCK) && deliversLate(fd) && waitForData(fd))
                continue;
            read.error = error;
            return read;
        }
        filled += got;
    }
    bytes.truncate(filled);
    return read;
}

} // namespace flange

#endif
