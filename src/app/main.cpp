#include "app/Artwork.h"
#include "app/DarkTheme.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "dialogs/DesktopServices.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilvane"));
    ApplyDarkTheme(app);

    const QString hostError = WebHosts::instance().applyCommandLine(QApplication::arguments());
    if (!hostError.isEmpty()) {
        std::fprintf(stderr, "quilvane: %s\n", qPrintable(hostError));
        return 2;
    }

    // The splash closes by itself 1500 ms after it appeared, ready or not.
    auto *splash = new QSplashScreen(Artwork::splash());
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QTimer::singleShot(1500, splash, &QWidget::close);

    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
