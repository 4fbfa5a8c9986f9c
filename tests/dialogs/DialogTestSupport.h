#pragma once

#include "common/RunState.h"
#include "common/WebHosts.h"
#include "dialogs/DesktopServices.h"

#include <QCloseEvent>
#include <QDir>
#include <QMainWindow>
#include <QStringList>
#include <QTest>

// Stands in for the main window that owns the dialogs: counts the close
// requests that would have run its save prompt, and refuses them as a Yes to
// that prompt would.
class StandInMainWindow final : public QMainWindow
{
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

// For the life of a test case: nothing opens on the desktop (the addresses
// are recorded instead) and the maker's addresses point at hostAndPort.
class DialogTestDesktop final
{
public:
    explicit DialogTestDesktop(const QString &hostAndPort)
    {
        SetDesktopOpenerForTests([this](const QString &address, bool) { opened << address; });
        pointMakerAt(hostAndPort);
    }
    ~DialogTestDesktop()
    {
        SetDesktopOpenerForTests({});
        WebHosts::instance().reset();
        runState().setMakerAddresses();
    }
    Q_DISABLE_COPY_MOVE(DialogTestDesktop)

    static void pointMakerAt(const QString &hostAndPort)
    {
        QVERIFY(WebHosts::instance().overrideMakerHost(hostAndPort));
        runState().setMakerAddresses();
    }

    QStringList opened;
};

// Saves a picture of a shown dialog as QV_SHOTS_DIR/fileName for a person to
// look at; skips the test when that variable is not set.
#define QV_SAVE_DIALOG_SHOT(widget, fileName)                                                                  \
    do {                                                                                                       \
        const QString shotsFolder = qEnvironmentVariable("QV_SHOTS_DIR");                                     \
        if (shotsFolder.isEmpty())                                                                             \
            QSKIP("set QV_SHOTS_DIR to save a picture of the dialog");                                         \
        QVERIFY(QDir().mkpath(shotsFolder));                                                                   \
        QVERIFY((widget)->grab().save(shotsFolder + QLatin1Char('/') + QStringLiteral(fileName)));            \
    } while (false)
