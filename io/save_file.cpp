// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/save_file.h"

#include <stdio.h>  // fileno
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace io {
namespace {

// The cause of a failed open, write or flush. `code` is errno taken right after the failing
// call (0 where none was taken); Qt words the same failure as qt_error_string(errno), so the
// text is compared too, and the cause does not hang on the translations Qt has loaded.
WriteCause CauseOf(const QFileDevice& file, int code, WriteCause otherwise) {
    const QString reason = file.errorString();
    const struct {
        int code;
        WriteCause cause;
    } known[] = {
        {ENOSPC, WriteCause::NoSpace},       {EDQUOT, WriteCause::QuotaExhausted},
        {EACCES, WriteCause::NoPermission},  {EPERM, WriteCause::NoPermission},
        {EROFS, WriteCause::ReadOnly},       {ENOENT, WriteCause::NoFolder},
        {ENOTDIR, WriteCause::NoFolder},     {EISDIR, WriteCause::IsFolder},
        {EIO, WriteCause::InputOutput},      {EPIPE, WriteCause::ReceiverClosed},
        {EBADF, WriteCause::ReceiverClosed}, {ENXIO, WriteCause::NoReceiver},
        {EFBIG, WriteCause::TooLarge},
    };
    for (const auto& entry : known) {
        if (code == entry.code) return entry.cause;
    }
    for (const auto& entry : known) {
        if (reason == qt_error_string(entry.code)) return entry.cause;
    }
    return otherwise;
}

// Stands between a filler and the file. A file on a full disk can take part of a block and
// report success; a filler (the PDF writer among them) never looks at the count. This device
// writes the rest until the file refuses, and from then on refuses every write.
class CheckedDevice : public QIODevice {
  public:
    explicit CheckedDevice(QFileDevice& target) : target_(target) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool failed() const { return failed_; }
    int code() const { return code_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override {
        if (failed_) return -1;
        for (qint64 done = 0; done < length;) {
            errno = 0;
            const qint64 written = target_.write(data + done, length - done);
            if (written <= 0) {
                code_ = errno;
                failed_ = true;
                setErrorString(target_.errorString());
                return -1;
            }
            done += written;
        }
        return length;
    }

  private:
    QFileDevice& target_;
    bool failed_ = false;
    int code_ = 0;
};

// Fills an open device that is written directly, then flushes it.
SaveResult FillDirectly(QFile& file, const QString& name, const FileFiller& fill) {
    CheckedDevice device(file);
    if (const std::optional<WriteCause> cause = fill(device)) return SaveError{name, *cause};
    if (device.failed() || file.error() != QFileDevice::NoError) {
        return SaveError{name, CauseOf(file, device.code(), WriteCause::NotWritten)};
    }
    errno = 0;
    if (!file.flush()) {
        const int code = errno;
        return SaveError{name, CauseOf(file, code, WriteCause::NotWritten)};
    }
    return {};
}

}  // namespace

bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

SaveResult SaveFile(const QString& path, const FileFiller& fill,
                    const std::function<void(QSaveFile&)>& beforeCommit) {
    if (IsSpecialFile(path)) {
        // No rename into a device or a pipe: it would put a regular file in its place.
        QFile file(path);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const int code = errno;
            return SaveError{path, CauseOf(file, code, WriteCause::NotCreated)};
        }
        return FillDirectly(file, path, fill);
    }
    // The mode of the file replaced, exactly: QSaveFile copies it through QFileInfo, which
    // adds the owner's write bit wherever the caller may write (always as root), so a
    // read-only 444 would come back as 644.
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int code = errno;
        return SaveError{path, CauseOf(file, code, WriteCause::NotCreated), true};
    }
    CheckedDevice device(file);
    if (const std::optional<WriteCause> cause = fill(device)) {
        file.cancelWriting();
        return SaveError{path, *cause, true};
    }
    if (device.failed() || file.error() != QFileDevice::NoError) {
        const WriteCause written = CauseOf(file, device.code(), WriteCause::NotWritten);
        file.cancelWriting();
        return SaveError{path, written, true};
    }
    // The last buffered block goes out here, not in commit(): Qt 6.4's commit() renames even
    // when that block finds the disk full, and an empty file takes the old one's place.
    errno = 0;
    if (!file.flush()) {
        const WriteCause written = CauseOf(file, errno, WriteCause::NotWritten);
        file.cancelWriting();
        return SaveError{path, written, true};
    }
    // A mode that cannot be set leaves Qt's, as before; the content is what counts.
    if (replacing) ::fchmod(file.handle(), old.st_mode & 07777);
    if (beforeCommit) beforeCommit(file);
    errno = 0;
    if (!file.commit()) {
        const int code = errno;
        return SaveError{path, CauseOf(file, code, WriteCause::NotFinished), true};
    }
    return {};
}

SaveResult SaveBytes(const QString& path, const QByteArray& bytes) {
    return SaveFile(path, [&bytes](QIODevice& device) {
        device.write(bytes);  // a failed write is found by SaveFile
        return std::optional<WriteCause>();
    });
}

SaveResult SaveToStream(std::FILE* stream, const QString& name, const FileFiller& fill) {
    std::fflush(stream);
    QFile file;
    // Through the descriptor, so that a failed write shows at once and not at some flush.
    if (!file.open(fileno(stream), QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        return SaveError{name, CauseOf(file, 0, WriteCause::NotWritten)};
    }
    return FillDirectly(file, name, fill);
}

}  // namespace io
