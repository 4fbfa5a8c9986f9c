/*
 * Reads and edits one key of an INI-style text file while keeping every other byte. The bytes are
 * split into lines that each keep their own ending. readString() returns the first matching key
 * inside a matching section. withValue() replaces or inserts one line and joins the lines back
 * together. writeString() reads the old bytes, runs withValue() on them and commits the result
 * through QSaveFile.
 */
#include "common/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

struct Line
{
    QByteArray text;   // without its line ending
    QByteArray ending; // "\r\n", "\n", "\r" or empty for a last line without one
};

// A CR directly followed by LF is one ending, so "a\r\nb" gives {"a", "\r\n"} and {"b", ""}.
// Joining text and ending of every line restores the input exactly, and an empty input gives no
// lines.
QList<Line> splitLines(const QByteArray &content)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && content[end] != '\n' && content[end] != '\r')
            ++end;
        Line line{content.mid(start, end - start), {}};
        if (end < size) {
            const bool crlf = content[end] == '\r' && end + 1 < size && content[end + 1] == '\n';
            line.ending = content.mid(end, crlf ? 2 : 1);
            end += crlf ? 2 : 1;
        }
        lines.append(line);
        start = end;
    }
    return lines;
}

// "[name]" with blanks around it, any letter case.
bool isSectionLine(const QByteArray &text, QByteArray *name = nullptr)
{
    // The name is trimmed as well, so "[ SETTINGS ]" names SETTINGS.
    const QByteArray trimmed = text.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return false;
    if (name)
        *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

bool isKeyLine(const QByteArray &text, const QByteArray &key)
{
    // A line with '=' as its first character is never a key line. Blanks around the key are
    // ignored, so " WorkingDir =x" matches WorkingDir.
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && text.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// New lines copy the first ending found in the file so that an edit does not mix styles. A file
// without any ending gets the platform's.
QByteArray dominantEnding(const QList<Line> &lines)
{
    for (const Line &line : lines)
        if (!line.ending.isEmpty())
            return line.ending;
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

} // namespace

bool SettingsFile::exists() const
{
    return QFileInfo::exists(m_path);
}

QString SettingsFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QByteArray sectionName = section.toUtf8();
    const QByteArray keyName = key.toUtf8();
    bool inSection = false;
    for (const Line &line : splitLines(file.readAll())) {
        QByteArray name;
        if (isSectionLine(line.text, &name)) {
            inSection = name.compare(sectionName, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKeyLine(line.text, keyName)) {
            const QByteArray value = line.text.mid(line.text.indexOf('=') + 1);
            return QString::fromUtf8(value.trimmed());
        }
    }
    return defaultValue;
}

QByteArray SettingsFile::withValue(const QByteArray &content, const QString &section, const QString &key,
                                   const QString &value)
{
    QList<Line> lines = splitLines(content);
    const QByteArray ending = dominantEnding(lines);
    const QByteArray sectionName = section.toUtf8();
    const QByteArray keyName = key.toUtf8();
    const QByteArray newLine = keyName + '=' + value.toUtf8();

    qsizetype sectionAt = -1;
    // The index after which a new key line goes: the section header, or later its last non-blank
    // line. The value -2 marks a key already replaced in place, so nothing is inserted.
    qsizetype lastContentInSection = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray name;
        if (isSectionLine(lines[i].text, &name)) {
            // Only the first matching section is edited; the scan stops at the next header, so a
            // later section of the same name is never reached.
            if (sectionAt >= 0)
                break; // left our section without finding the key
            if (name.compare(sectionName, Qt::CaseInsensitive) == 0) {
                sectionAt = i;
                lastContentInSection = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (isKeyLine(lines[i].text, keyName)) {
            lines[i].text = newLine;
            lastContentInSection = -2; // done
            break;
        }
        // Blank lines do not move the insertion point, so a new key follows the section's last
        // entry, ahead of blank lines before the next header.
        if (!lines[i].text.trimmed().isEmpty())
            lastContentInSection = i;
    }

    if (sectionAt < 0) {
        // A last line without an ending gets one first; otherwise the new header would be joined
        // onto it.
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = ending;
        lines.append({'[' + sectionName + ']', ending});
        lines.append({newLine, ending});
    } else if (lastContentInSection >= 0) {
        if (lines[lastContentInSection].ending.isEmpty())
            lines[lastContentInSection].ending = ending;
        lines.insert(lastContentInSection + 1, {newLine, ending});
    }

    QByteArray result;
    result.reserve(content.size() + newLine.size() + 16);
    for (const Line &line : lines)
        result += line.text + line.ending;
    return result;
}

bool SettingsFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    QByteArray content;
    QFile existing(m_path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        content = existing.readAll();
        existing.close();
    }
    QSaveFile file(m_path);
    // A writable file in a folder we may not create files in is still written.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray updated = withValue(content, section, key, value);
    if (file.write(updated) != updated.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString SettingsFile::writeErrorText() const
{
    return QStringLiteral("Unable to write to %1").arg(m_path);
}
