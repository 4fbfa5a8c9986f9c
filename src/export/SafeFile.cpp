/*
 * Wraps whole-file writes and reads in FileResult values. Each failure message names the file in
 * double quotes with native separators, followed by the reason Qt reports or a fixed text.
 */
#include "export/SafeFile.h"

#include "export/FileNaming.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString quoted(const QString &fileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(fileName) + QLatin1Char('"');
}

} // namespace

FileResult SafeFile::write(const QString &fileName, QByteArrayView bytes)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file; the target is only replaced by commit.
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failed(QStringLiteral("Cannot create file ") + quoted(fileName) + QStringLiteral(". ")
                                  + file.errorString());
    // A short write counts as a failure. The reason is taken before cancelWriting so the message
    // reports the write's own error, and cancelling keeps the target from being replaced.
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileResult::failed(QStringLiteral("Cannot write file ") + quoted(fileName) + QStringLiteral(". ")
                                  + reason);
    }
    if (!file.commit())
        return FileResult::failed(QStringLiteral("Cannot write file ") + quoted(fileName) + QStringLiteral(". ")
                                  + file.errorString());
    return FileResult::done(fileName);
}

FileResult SafeFile::read(const QString &fileName, QByteArray &bytes)
{
    // bytes is emptied first, so every failure returns with it empty.
    bytes.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failed(QStringLiteral("Cannot open file ") + quoted(fileName) + QStringLiteral(". ")
                                  + file.errorString());
    // Files over MaxReadSize (1 << 30, that is 1073741824 bytes) are refused before readAll
    // allocates anything for them.
    if (file.size() > MaxReadSize)
        return FileResult::failed(QStringLiteral("Cannot open file ") + quoted(fileName)
                                  + QStringLiteral(". The file is too large."));
    bytes = file.readAll();
    // A read error throws away whatever readAll returned, so no partial content is handed back.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileResult::failed(QStringLiteral("Cannot read file ") + quoted(fileName) + QStringLiteral(". ")
                                  + file.errorString());
    }
    return FileResult::done(fileName);
}
