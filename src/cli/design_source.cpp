/*
 * Opens each design the checker is given, by name or from standard input, and reads it through
 * readOpenedDesignFile on the open descriptor. A failure to open becomes a FileError whose reason
 * the engineer can act on. A successful read also records the device and inode of a regular file.
 * lookUpFile gives the same identity for a name without opening it, so the two can be compared.
 */
#include "cli/design_source.h"

#include "cli/shown_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flange {

namespace {

// The design's name in messages.
QString shownSourceName(const QByteArray& name)
{
    return name == standardInputName ? QStringLiteral("標準入力") : shownFileName(name);
}

// Why a file cannot be opened: the kind the engineer is told, and the system's reason in the
// engineer's words where the cause is a common one.
FileError openErrorOf(const QByteArray& name, int error)
{
    FileError failure;
    failure.kind = FileErrorKind::Unreadable;
    failure.path = shownSourceName(name);
    switch (error) {
    case ENOENT: failure.kind = FileErrorKind::NotFound; break;
    case EISDIR: failure.kind = FileErrorKind::Folder; break;
    case EACCES:
    case EPERM: failure.reason = QStringLiteral("読む権限がありません"); break;
    case ENOTDIR: failure.reason = QStringLiteral("途中にフォルダーでないものがあります"); break;
    default: failure.reason = QString::fromLocal8Bit(std::strerror(error)); break;
    }
    return failure;
}

DesignSource readOpened(const QByteArray& name, int fd, bool isStandardInput)
{
    Result<DesignFileRead> read = readOpenedDesignFile(fd, shownSourceName(name), isStandardInput);
    // A failed read returns the error alone, with no identity and none of the reading hints.
    if (!read)
        return {read.error(), std::nullopt, {}};
    DesignSource source{std::move(read.value().inputs), std::nullopt,
                        std::move(read.value().hints)};
    struct stat status {};
    // fstat runs on the descriptor that was read, not on the name, so the identity is the file
    // actually read. A pipe or terminal on standard input gets no identity; a file redirected into
    // it does.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        source.identity = FileIdentity{status.st_dev, status.st_ino};
    return source;
}

} // namespace

DesignSource readDesignSource(const QByteArray& name)
{
    // Standard input is read but never closed.
    if (name == standardInputName)
        return readOpened(name, STDIN_FILENO, true);
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer. O_NOCTTY stops a terminal
    // device from becoming the controlling terminal. O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {openErrorOf(name, errno), std::nullopt, {}};
    DesignSource source = readOpened(name, fd, false);
    ::close(fd);
    return source;
}

ExistingFile lookUpFile(const QByteArray& name)
{
    struct stat status {};
    // Any stat failure, not only a missing file, reads as nothing existing. stat follows symbolic
    // links, so a link gives the identity of its target.
    if (::stat(name.constData(), &status) != 0)
        return {};
    return {true, S_ISREG(status.st_mode), FileIdentity{status.st_dev, status.st_ino}};
}

} // namespace flange
