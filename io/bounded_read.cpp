// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace io {
namespace {

constexpr qint64 kChunk = 64 * 1024;

ReadCause OpenCause(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return ReadCause::Missing;
        case EISDIR:
            return ReadCause::IsFolder;
        case EACCES:
        case EPERM:
            return ReadCause::NoPermission;
        default:
            return ReadCause::NotOpened;
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// Opens read-only with close-on-exec, refuses folders and regular files whose stated size is
// already over `limit`, then reads chunk by chunk until end of file; the Descriptor closes the
// file on every return.
ReadResult ReadBounded(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    // An empty encoded name cannot be opened, so it is reported as Missing without calling open().
    if (name.isEmpty()) return ReadError{ReadCause::Missing};
    // open() is the only call whose errno is mapped to a cause in detail; later failures use fixed
    // causes.
    Descriptor file{::open(name.constData(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return ReadError{OpenCause(errno)};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return ReadError{ReadCause::NotOpened};
    if (S_ISDIR(status.st_mode)) return ReadError{ReadCause::IsFolder};
    // A regular file's stated size is trusted to refuse early, never to allow more.
    if (S_ISREG(status.st_mode) && status.st_size > limit) {
        return ReadError{ReadCause::TooLarge, static_cast<qint64>(status.st_size)};
    }
    QByteArray bytes;
    for (;;) {
        // Whole chunks: some kernel files take nothing but aligned reads.
        const qsizetype at = bytes.size();
        bytes.resize(at + kChunk);
        const ssize_t got = ::read(file.fd, bytes.data() + at, static_cast<std::size_t>(kChunk));
        if (got < 0) {
            // An interrupted read drops the chunk it had added and tries again, so a signal never
            // ends the read early.
            if (errno == EINTR) {
                bytes.resize(at);
                continue;
            }
            return ReadError{errno == EISDIR ? ReadCause::IsFolder : ReadCause::NotReadWhole};
        }
        // Trims the buffer to what actually arrived, so the size checked below is the true count
        // of bytes read.
        bytes.resize(at + got);
        if (got == 0) return bytes;
        // Checked after every chunk: a file of 100 KiB with a limit of 80 KiB stops after the
        // second read (128 KiB asked, 100 KiB held) with size 0.
        if (bytes.size() > limit) return ReadError{ReadCause::TooLarge};
    }
}

}  // namespace io
