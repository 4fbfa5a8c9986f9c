/*
 * Turns chosen file names and dialog descriptions into the forms the file commands and Qt's file
 * dialog need.
 */
#include "export/FileNaming.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString ForceExtension(const QString &fullname, const QString &ftype)
{
    // Either separator counts: names typed on another system keep their folder.
    const qsizetype slash = std::max(fullname.lastIndexOf(QLatin1Char('/')), fullname.lastIndexOf(QLatin1Char('\\')));
    // With no separator, slash is -1, which gives an empty folder and the whole name. Points in
    // the folder are not searched, so "/tmp/a.b/file" with csv gives "/tmp/a.b/file.csv".
    const QString folder = fullname.left(slash + 1);
    const QString name = fullname.mid(slash + 1);
    const qsizetype point = name.indexOf(QLatin1Char('.'));
    if (point >= 0)
        return folder + name.left(point + 1) + ftype;
    return folder + name + QLatin1Char('.') + ftype;
}

QString FolderOfFile(const QString &fileName)
{
    QString folder = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    // A root path already ends in the separator and gets no second one.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString QtDialogFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Works through pairs of description and patterns; an odd trailing description without
    // patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (pattern == QLatin1String("*.*")) {
                patterns.append(QStringLiteral("*"));
                continue;
            }
            // Lower case first: a save dialog gives a typed name the first pattern's extension.
            for (const QString &variant : {pattern.toLower(), pattern, pattern.toUpper()})
                if (!patterns.contains(variant))
                    patterns.append(variant);
        }
        // "Text Files (*.txt)|*.TXT" becomes "Text Files (*.txt) (*.txt *.TXT)", with the
        // duplicate upper-case variant removed.
        entries.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}
