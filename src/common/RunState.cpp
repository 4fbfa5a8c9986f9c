/*
 * Holds the single process-wide RunState, created on first use inside runState(), and fills it at
 * start-up. initialise() derives the folder and settings-file paths from the executable path,
 * reads the built-in version and resets the run values, then calls setMakerAddresses(). That call
 * builds every maker-site address from the current maker host, and calling it again rebuilds them
 * for a new host.
 */
#include "common/RunState.h"

#include "common/SoftwareVersion.h"
#include "common/WebHosts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

RunState &runState()
{
    static RunState state;
    return state;
}

QString TimeOfDayFraction(int msecsSinceMidnight)
{
    // Divides by the 86,400,000 ms of a day: 18:00 is 64,800,000 ms, which gives 0.75.
    const double fraction = double(msecsSinceMidnight) / (24.0 * 60 * 60 * 1000);
    // 'g' with 15 significant digits drops trailing zeros, like the general format.
    return QLocale().toString(fraction, 'g', 15);
}

void RunState::setMakerAddresses()
{
    const QString maker = QStringLiteral("http://") + WebHosts::instance().makerHost();
    VersionURL = maker + QStringLiteral("/software/getversion.php?s=quilvane");
    DownloadURL = maker + QStringLiteral("/updates.php");
    HelpURL = maker + QStringLiteral("/help.php");
    LoginURL = maker + QStringLiteral("/members/login.php");
    FacebookURL = maker + QStringLiteral("/software/facebook.php");
    ResourcesURL = maker + QStringLiteral("/resources.php");
}

void RunState::initialise(const QString &executablePath)
{
    const QString exe = executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath;
    const QFileInfo info(exe);
    abort = 0;
    MaxPages = 400;
    // CurDir ends in a separator so file names can be appended directly: /opt/q/quilvane gives
    // /opt/q/ in native form.
    CurDir = QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/'));
    // Only the last suffix and its dot are dropped, so a.b.exe becomes a.b and then a.b.ini. An
    // executable without a suffix just gains .ini.
    const QString withoutSuffix = info.suffix().isEmpty()
                                      ? info.absoluteFilePath()
                                      : info.absoluteFilePath().chopped(info.suffix().size() + 1);
    SoftIniFile = QDir::toNativeSeparators(withoutSuffix + QStringLiteral(".ini"));
    SOFTVERSION = GetSoftwareVersion(QString(), QStringLiteral("%d.%d.%d.%d"));
    SOFTCHECKEDVERSION.clear();
    WorkingDir = CurDir;
    AmazonItemURL = QStringLiteral("/dp/");
    AmazonReviewsURL = QStringLiteral("/product-reviews/");
    setMakerAddresses();
    tuid = TimeOfDayFraction(QTime::currentTime().msecsSinceStartOfDay());
    nothingText = QStringLiteral("NA");
    notExtractedText = QStringLiteral("not-extracted");
    colRatios.clear();
}
