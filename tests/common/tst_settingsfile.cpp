/*
 * Checks the INI settings code from outside: pure edits of file bytes through
 * SettingsFile::withValue, reads of a real file with a default for anything not found, creation of
 * a missing file on first write, and failed writes. Each test keeps its files under its own
 * QTemporaryDir. The last test changes folder permissions and must give write access back before
 * that folder is removed.
 */
#include "common/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsOnlyTheKey_data();
    void editsOnlyTheKey();
    void readsWithDefaults_data();
    void readsWithDefaults();
    void missingFileIsCreated();
    void unwritableFileKeepsContentAndReportsPath();
};

// Each row is the file before and after setting WorkingDir in section SETTINGS to /new/. The rows
// show that the edit keeps the file's own line ending, matches section and key names without
// regard to case or spaces around the equals sign, rewrites only the matched line, adds a new key
// after the section's last non-blank line, and appends a missing section at the end after ending
// an unterminated last line.
void tst_SettingsFile::editsOnlyTheKey_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // With no line ending to copy, a bare LF is used.
    QTest::newRow("empty file") << QByteArray() << QByteArray("[SETTINGS]\nWorkingDir=/new/\n");
    QTest::newRow("value replaced, CRLF kept")
        << QByteArray("[SETTINGS]\r\nWorkingDir=/old/\r\n") << QByteArray("[SETTINGS]\r\nWorkingDir=/new/\r\n");
    QTest::newRow("unknown keys and comments stay")
        << QByteArray("; mine\r\n[SETTINGS]\r\nTheme=blue\r\nworkingdir = /old/\r\nZoom=2\r\n")
        << QByteArray("; mine\r\n[SETTINGS]\r\nTheme=blue\r\nWorkingDir=/new/\r\nZoom=2\r\n");
    QTest::newRow("other sections untouched, key added at end of its section")
        << QByteArray("[Other]\nWorkingDir=keep\n[settings]\nA=1\n\n[Last]\nB=2")
        << QByteArray("[Other]\nWorkingDir=keep\n[settings]\nA=1\nWorkingDir=/new/\n\n[Last]\nB=2");
    QTest::newRow("section missing, last line without ending")
        << QByteArray("[Other]\r\nX=1") << QByteArray("[Other]\r\nX=1\r\n[SETTINGS]\r\nWorkingDir=/new/\r\n");
}

void tst_SettingsFile::editsOnlyTheKey()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QCOMPARE(SettingsFile::withValue(before, QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"),
                                     QStringLiteral("/new/")),
             after);
}

// NONE is the default passed to readString, so it marks a key not found in that section.
void tst_SettingsFile::readsWithDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("present") << QByteArray("[SETTINGS]\nWorkingDir=/data/\n") << QStringLiteral("/data/");
    QTest::newRow("case of names ignored") << QByteArray("[settings]\nworkingDIR=/d/\n") << QStringLiteral("/d/");
    QTest::newRow("key in another section") << QByteArray("[X]\nWorkingDir=/x/\n") << QStringLiteral("NONE");
    QTest::newRow("section without key") << QByteArray("[SETTINGS]\nOther=1\n") << QStringLiteral("NONE");
    // The folder name is stored as UTF-8 bytes and must come back as the same characters.
    QTest::newRow("non-ASCII folder") << QByteArray("[SETTINGS]\nWorkingDir=/d\xc3\xa9p\xc3\xb4t/\n")
                                      << QStringLiteral("/d\u00e9p\u00f4t/");
}

void tst_SettingsFile::readsWithDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quilvane.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(SettingsFile(path).readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"),
                                           QStringLiteral("NONE")),
             expected);
}

// A path that does not exist yet reads as the default; the write creates the file and the next
// read sees the new value.
void tst_SettingsFile::missingFileIsCreated()
{
    QTemporaryDir dir;
    const SettingsFile settings(dir.filePath(QStringLiteral("quilvane.ini")));
    QVERIFY(!settings.exists());
    QCOMPARE(settings.readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(settings.writeString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QStringLiteral("/w/")));
    QCOMPARE(settings.readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QString()),
             QStringLiteral("/w/"));
}

void tst_SettingsFile::unwritableFileKeepsContentAndReportsPath()
{
    QTemporaryDir dir;
    // A folder where the file should be cannot be written, even by root.
    const QString blocked = dir.filePath(QStringLiteral("blocked.ini"));
    // mkpath makes a directory under the file's name, which cannot be opened for writing as a
    // file.
    QVERIFY(QDir().mkpath(blocked));
    const SettingsFile blockedSettings(blocked);
    QVERIFY(!blockedSettings.writeString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QStringLiteral("/n/")));
    QCOMPARE(blockedSettings.writeErrorText(), QStringLiteral("Unable to write to ") + blocked);

    // Placed after the directory case so that part still runs as root.
    if (geteuid() == 0)
        QSKIP("root writes read-only files; the content check needs an ordinary user");
    const QString path = dir.filePath(QStringLiteral("quilvane.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[SETTINGS]\nWorkingDir=/old/\n");
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Read and execute only: the folder can be listed but nothing new created in it, so the write
    // can neither change the file in place nor put a replacement beside it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const SettingsFile settings(path);
    QVERIFY(!settings.writeString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QStringLiteral("/n/")));
    // Write access comes back before the content check so the temporary folder can still be
    // removed at the end.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[SETTINGS]\nWorkingDir=/old/\n"));
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
