/*
 * Runs the command-line executable named by QV_CLI_PATH as a separate process and checks what a
 * user sees. Bad arguments must exit with status 2 and a one-line error, --version and the url
 * command print fixed text, and a demo search is saved, exported to CSV and filtered through real
 * files in a temporary folder. cli() captures each run's exit code and both output streams. The
 * filter test builds its filter file with FilterGrid and FilterFile rather than by hand.
 */
#include "filters/FilterFile.h"
#include "filters/FilterGrid.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// status stays -1 when the process did not finish in time or did not exit normally, so a hang or
// crash fails every status comparison.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QV_CLI_PATH), arguments);
    Run run;
    // Sixty seconds for a single run.
    if (!process.waitForFinished(60000))
        return run;
    // A crash reports -1 instead of its exit code, which could otherwise pass for a real status.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// An unreadable file gives an empty array, which then fails the line-count checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// quilvane-cli as a user runs it: exit status, one-line errors, and the
// search -> export -> filter road through real files.
class tst_Cli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badInputExitsTwoWithOneLine_data();
    void badInputExitsTwoWithOneLine();
    void versionAndAddress();
    void searchExportAndFilterThroughFiles();
};

// Each row is one command line that must be refused; the missing files are absolute paths that do
// not exist.
void tst_Cli::badInputExitsTwoWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList({QStringLiteral("frobnicate")});
    QTest::newRow("url without phrase") << QStringList({QStringLiteral("url")});
    QTest::newRow("url with unknown site") << QStringList({QStringLiteral("url"), QStringLiteral("--phrase"),
                                                           QStringLiteral("x"), QStringLiteral("--site"),
                                                           QStringLiteral("example.org")});
    QTest::newRow("export without file") << QStringList({QStringLiteral("export")});
    QTest::newRow("export of a missing file") << QStringList({QStringLiteral("export"), QStringLiteral("/nonexistent.qvp"),
                                                              QStringLiteral("--csv"), QStringLiteral("/tmp/x.csv")});
    QTest::newRow("filter without filter file") << QStringList({QStringLiteral("filter"), QStringLiteral("a.qvp")});
    QTest::newRow("rank of a missing file") << QStringList({QStringLiteral("rank"), QStringLiteral("/nonexistent.html")});
    QTest::newRow("malformed host option") << QStringList({QStringLiteral("--host"), QStringLiteral("nonsense"),
                                                           QStringLiteral("url")});
}

void tst_Cli::badInputExitsTwoWithOneLine()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.status, 2);
    // An empty argument list is excused from printing an error; every other row must print
    // something.
    QVERIFY(!run.err.trimmed().isEmpty() || arguments.isEmpty());
    // Trimming first allows a trailing line break, so only a single line of text passes.
    QVERIFY(!run.err.trimmed().contains(QLatin1Char('\n')));
}

void tst_Cli::versionAndAddress()
{
    const Run version = cli({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out.trimmed(), QStringLiteral("quilvane-cli 3.0.0.4"));

    const Run url = cli({QStringLiteral("url"), QStringLiteral("--phrase"), QStringLiteral("garden hose"),
                         QStringLiteral("--department"), QStringLiteral("garden"), QStringLiteral("--sort"),
                         QStringLiteral("price"), QStringLiteral("--price-low"), QStringLiteral("10"),
                         QStringLiteral("--price-high"), QStringLiteral("50"), QStringLiteral("--rating"),
                         QStringLiteral("4"), QStringLiteral("--discount"), QStringLiteral("25")});
    QCOMPARE(url.status, 0);
    // The prices 10 and 50 appear as 1000-5000, the rating 4 as 4-5 and the discount 25 as 25-99;
    // the space in the phrase is percent-encoded.
    QCOMPARE(url.out.trimmed(), QStringLiteral("http://www.amazon.com/mn/search/?rh=i:garden,k:garden%20hose,"
                                               "p_36:1000-5000,p_72:4-5,p_8:25-99&sort=price"));
}

void tst_Cli::searchExportAndFilterThroughFiles()
{
    // The folder and every file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("hoses.qvp"));
    // --demo stands before the command, so it is a global option; the search writes the project
    // file named by --out.
    const Run search = cli({QStringLiteral("--demo"), QStringLiteral("search"), QStringLiteral("--phrase"),
                            QStringLiteral("garden hose"), QStringLiteral("--pages"), QStringLiteral("2"),
                            QStringLiteral("--out"), project});
    QCOMPARE(search.status, 0);
    QVERIFY(QFile::exists(project));

    const QString csv = dir.filePath(QStringLiteral("hoses.csv"));
    QCOMPARE(cli({QStringLiteral("export"), project, QStringLiteral("--csv"), csv}).status, 0);
    const QList<QByteArray> lines = readAll(csv).split('\n');
    QCOMPARE(lines.size(), 1 + 47 + 1); // header, 47 products, nothing after the last CRLF
    QVERIFY(lines.first().startsWith("\"Product Link\""));

    // Keep only the products rated above 4.
    FilterGrid filters;
    // A header row plus one rule row: Rating, Greater than, 4.
    filters.setGrid({FilterGrid::standardHeaders(),
                     {QStringLiteral("Rating"), QStringLiteral("Greater than"), QStringLiteral("4")}});
    const QString filterFile = dir.filePath(QStringLiteral("rated.qvpf"));
    QFile out(filterFile);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(FilterFile::toBytes(filters, {}));
    out.close();
    const QString kept = dir.filePath(QStringLiteral("rated.csv"));
    const Run filter = cli({QStringLiteral("filter"), project, filterFile, QStringLiteral("--out"), kept});
    QCOMPARE(filter.status, 0);
    const QList<QByteArray> keptLines = readAll(kept).split('\n');
    // More than two lines means a header and at least one kept product; fewer lines than the full
    // export means some products were dropped.
    QVERIFY(keptLines.size() > 2);
    QVERIFY(keptLines.size() < lines.size());
    // Covers the product lines only, skipping the header at 0 and the empty element after the last
    // line break.
    for (qsizetype i = 1; i + 1 < keptLines.size(); ++i) {
        // Titles hold commas; the fields are joined by "," with quotes around each.
        const QList<QByteArray> fields = keptLines[i].trimmed().split('"');
        QVERIFY2(fields.size() >= 22, keptLines[i].constData());
        QVERIFY2(fields[21].toDouble() > 4, keptLines[i].constData()); // the Rating field
    }

    // A foreign file where a filter file belongs is refused.
    const Run foreign = cli({QStringLiteral("filter"), project, csv, QStringLiteral("--out"), kept});
    QVERIFY(foreign.status != 0);
    QVERIFY(!foreign.err.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
