/*
 * Turns the build-time string QUILVANE_VERSION into the formatted program version:
 * GetSoftwareVersion() splits it at dots and FormatVersion() fills each "%d" in turn.
 */
#include "common/SoftwareVersion.h"

#include "BuildVersion.h"

#include <QStringList>

QString FormatVersion(const QString &format, int major, int minor, int release, int build)
{
    QString result;
    const int numbers[4] = {major, minor, release, build};
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Only the first four "%d" are filled; later ones and any other '%' are copied as text, so
        // "%d.%d" with 1, 2, 3, 4 gives "1.2".
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('d') &&
            next < 4) {
            result += QString::number(numbers[next++]);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

QString GetSoftwareVersion(const QString &fileName, const QString &format)
{
    if (!fileName.isEmpty())
        return {};
    const QStringList parts = QStringLiteral(QUILVANE_VERSION).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    return FormatVersion(format, parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}
