#pragma once

#include <QList>
#include <QString>

// The program-wide run state: values that live for the whole run and are
// shared by name between the window, the search, the rank run and the file
// commands. The main window gives them their first values at start-up
// (initialise()); tests may call it too.
struct RunState final
{
    // Stop request: 1 after Abort or a failed download, 0 when a search or a
    // rank run starts. Read by the page loop, the extractors and the fetchers.
    int abort = 0;
    int MaxPages = 400;
    QString tuid;
    QString SOFTVERSION;
    QString SOFTCHECKEDVERSION;
    QString nothingText = QStringLiteral("NA");
    QString notExtractedText = QStringLiteral("not-extracted");
    QString CurDir;      // the executable's folder, with a trailing separator
    QString SoftIniFile; // the executable's path with the extension ".ini"
    QString WorkingDir;  // last folder saved to or opened from
    QList<long double> colRatios;
    QString AmazonItemURL = QStringLiteral("/dp/");
    QString AmazonReviewsURL = QStringLiteral("/product-reviews/");
    QString VersionURL;
    QString DownloadURL;
    QString HelpURL;
    QString LoginURL;
    QString FacebookURL;
    QString ResourcesURL;

    // Sets every value as start-up does, from the running executable's path
    // (QCoreApplication::applicationFilePath() when empty) and the time of day.
    void initialise(const QString &executablePath = {});

    // The maker addresses follow the maker host, which the command line may move.
    void setMakerAddresses();
};

// The one run state of this process.
RunState &runState();

// The time of day as a fraction of a day in general notation with up to 15
// significant digits ("0.75" at 18:00), as the download agent name uses it.
QString TimeOfDayFraction(int msecsSinceMidnight);
