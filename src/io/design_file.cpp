/*
 * Reads and writes design files. Writing encodes each input as a quoted code page 932 field in the
 * Save As layout and refuses the whole file when one field cannot be stored. Reading, from a path
 * or an open descriptor, checks the kind and size of what was opened, reads the bytes and hands
 * them to readDesignFileBytes. On Unix readNamed opens without waiting and passes the descriptor
 * to readOpened; elsewhere QFileInfo and QFile make the checks. Every read ends in
 * readDesignFileBytes, which rejects data that is too large or a field that is too long, and
 * otherwise returns the inputs with their reading hints.
 */
#include "io/design_file.h"

#include "calc/field_catalog.h"
#include "io/atomic_file.h"
#include "io/cp932_text.h"
#include "io/descriptor_read.h"
#include "io/design_fields.h"
#include "io/reading_hints.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace flange {

namespace {

QString captionOf(std::size_t index)
{
    const std::string_view caption = inputFieldInfos()[index].caption;
    return QString::fromUtf8(caption);
}

// Why a text cannot be stored, or nothing when it can.
std::optional<FileError> refusalOf(const QString& text)
{
    // A field is written between double quotes and reading ends a quoted field at the next quote,
    // so a quote inside the text would split it.
    if (text.contains(u'"'))
        return FileError{.kind = FileErrorKind::QuoteInText};
    // encodeDesignFile encodes the text again and dereferences the result without a check, which
    // is sound only because this check passed first.
    if (!encodeCp932(text))
        return FileError{.kind = FileErrorKind::UnstorableCharacter,
                         .character = firstUnstorableCharacter(text)};
    return std::nullopt;
}

// The texts of the split fields, each decoded once.
struct DecodedFields {
    DesignInputs inputs;
    // An unreadable field is left empty in `inputs` and reported through the reading hints, not
    // refused.
    std::array<bool, fieldsInFile> unreadable{}; // not code page 932, and so read empty
    std::optional<std::size_t> tooLong;          // the first field longer than maxInputLength
};

DecodedFields decodeFields(const DesignFields& split)
{
    DecodedFields decoded;
    for (std::size_t i = 0; i < fieldsInFile; ++i) {
        std::optional<Utf8Text> text = decodeCp932ToUtf8(split.first[i]);
        if (!text) {
            decoded.unreadable[i] = true;
            continue;
        }
        // Only the first over-long field is kept; it names the field in the refusal.
        if (text->utf16Length > maxInputLength && !decoded.tooLong)
            decoded.tooLong = i;
        decoded.inputs[i] = std::move(text->text);
    }
    return decoded;
}

FileError failure(FileErrorKind kind, const QString& path, const QString& reason = {})
{
    return FileError{.kind = kind, .path = path, .reason = reason};
}

#ifdef Q_OS_UNIX

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Result<DesignFileRead> readOpened(int fd, const QString& path, bool stream)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failure(FileErrorKind::Unreadable, path, systemReason(errno));
    if (S_ISDIR(status.st_mode))
        return failure(FileErrorKind::Folder, path);
    const bool regular = S_ISREG(status.st_mode);
    // A pipe or terminal is accepted only when the caller reads a stream such as standard input.
    if (!regular && !stream)
        return failure(FileErrorKind::NotRegularFile, path);
    // The size is checked before reading, but readDesignBytes still stops one byte past the limit,
    // so a file that grew after fstat is caught in readDesignFileBytes.
    if (regular && status.st_size > maxDesignFileBytes)
        return failure(FileErrorKind::TooLarge, path);
    // O_NONBLOCK, which kept the open from waiting on a FIFO, does not change reading a regular
    // file; a stream is read to its end, however late its data comes.
    const DescriptorRead read =
        readDesignBytes(fd, regular ? qsizetype(status.st_size) : 64 * 1024);
    // After readDesignBytes, EAGAIN means a descriptor that is not a pipe, socket or terminal and
    // had no data; it is reported as waiting, not as unreadable.
    if (read.error == EAGAIN || read.error == EWOULDBLOCK)
        return failure(FileErrorKind::WaitsForData, path);
    if (read.error != 0)
        return failure(FileErrorKind::Unreadable, path, systemReason(read.error));
    return readDesignFileBytes(read.bytes, path);
}

// Reads the file through a descriptor opened without waiting (a pipe would otherwise block until
// a writer comes) and judges the kind and size of what was actually opened, not of what stood at
// the path a moment before.
Result<DesignFileRead> readNamed(const QByteArray& nativePath, const QString& path)
{
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer; O_NOCTTY keeps a terminal from
    // becoming the process's controlling terminal.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR: a part of the path before the last one is not a folder.
        if (error == ENOENT || error == ENOTDIR)
            return failure(FileErrorKind::NotFound, path);
        if (error == ENXIO) // a socket, or a device without its driver
            return failure(FileErrorKind::NotRegularFile, path);
        return failure(FileErrorKind::Unreadable, path, systemReason(error));
    }
    // A named path must be a regular file; only readOpenedDesignFile can pass a stream.
    Result<DesignFileRead> read = readOpened(fd, path, false);
    ::close(fd);
    return read;
}

#else

Result<DesignFileRead> readNamed(const QByteArray& nativePath, const QString& path)
{
    // Here the checks look at the path, and the file is opened afterwards as a separate step.
    const QFileInfo info(QFile::decodeName(nativePath));
    if (!info.exists())
        return failure(FileErrorKind::NotFound, path);
    if (info.isDir())
        return failure(FileErrorKind::Folder, path);
    if (!info.isFile())
        return failure(FileErrorKind::NotRegularFile, path);
    if (info.size() > maxDesignFileBytes)
        return failure(FileErrorKind::TooLarge, path);
    QFile file(QFile::decodeName(nativePath));
    if (!file.open(QIODevice::ReadOnly))
        return failure(FileErrorKind::Unreadable, path, file.errorString());
    // One byte past the limit, so that a file that grew after its size was checked is rejected as
    // too large in readDesignFileBytes.
    const QByteArray bytes = file.read(maxDesignFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(FileErrorKind::Unreadable, path, file.errorString());
    return readDesignFileBytes(bytes, path);
}

#endif

} // namespace

Result<QByteArray> encodeDesignFile(const DesignInputs& inputs)
{
    if (!cp932Available())
        return FileError{.kind = FileErrorKind::NoConverter};
    QByteArray bytes;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const QString text = QString::fromStdString(inputs[i]);
        if (auto refusal = refusalOf(text)) {
            refusal->field = captionOf(i);
            return *std::move(refusal);
        }
        bytes += '"';
        bytes += *encodeCp932(text);
        bytes += '"';
        // E.g. i = 6 closes the 7th field with CR LF; the last field also ends with CR LF; every
        // other field ends with a comma.
        const bool endsRecord = i + 1 == fieldsInFirstRecord || i + 1 == fieldsInFile;
        bytes += endsRecord ? "\r\n" : ",";
    }
    return bytes;
}

DesignInputs decodeDesignFile(QByteArrayView bytes)
{
    // No refusal here: unreadable fields come back empty and an over-long field is kept as read.
    return decodeFields(splitDesignFields(bytes)).inputs;
}

Result<DesignFileRead> readDesignFileBytes(QByteArrayView bytes, const QString& shownPath)
{
    if (bytes.size() > maxDesignFileBytes)
        return failure(FileErrorKind::TooLarge, shownPath);
    const DesignFields split = splitDesignFields(bytes);
    DecodedFields decoded = decodeFields(split);
    // An over-long field refuses the whole file, whereas unreadable fields only produce hints.
    if (decoded.tooLong) {
        FileError refused = failure(FileErrorKind::FieldTooLong, shownPath);
        refused.field = captionOf(*decoded.tooLong);
        return refused;
    }
    return DesignFileRead{.inputs = std::move(decoded.inputs),
                          .hints = readingHints(bytes, split, decoded.unreadable)};
}

Result<DesignFileRead> readDesignFile(const QString& path)
{
    // encodeName gives the bytes the system opens; the QString is kept for messages.
    return readDesignFile(QFile::encodeName(path), path);
}

Result<DesignFileRead> readDesignFile(const QByteArray& nativePath, const QString& shownPath)
{
    return readNamed(nativePath, shownPath);
}

#ifdef Q_OS_UNIX
Result<DesignFileRead> readOpenedDesignFile(int fd, const QString& shownPath, bool stream)
{
    return readOpened(fd, shownPath, stream);
}
#endif

// The inputs are encoded before anything is written, so a text that cannot be stored leaves the
// file at `path` untouched.
Result<void> writeDesignFile(const QString& path, const DesignInputs& inputs)
{
    const Result<QByteArray> encoded = encodeDesignFile(inputs);
    if (!encoded)
        return encoded.error();
    return writeFileAtomically(path, encoded.value());
}

} // namespace flange
