#pragma once

#include <QString>

// The one-key settings file beside the program: an INI text file whose section
// "SETTINGS" holds "WorkingDir". Reading never fails (a missing file or key
// gives the default). Writing edits that one key in place: every other line of
// the file (unknown keys, other sections, comments, line endings) stays byte
// for byte, and a missing file or section is created.
class SettingsFile final
{
public:
    explicit SettingsFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    bool exists() const;

    // The value of key in section, or defaultValue when the file, the section
    // or the key is absent. Section and key names ignore case.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;

    // Sets key in section to value. Returns false when the file cannot be
    // written; the old file is then left as it was.
    bool writeString(const QString &section, const QString &key, const QString &value) const;

    // The text shown when writing fails: "Unable to write to " + path.
    QString writeErrorText() const;

    // The edit itself, on the file's bytes (exposed for tests).
    static QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                                const QString &value);

private:
    QString m_path;
};
