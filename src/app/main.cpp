#include "app/Artwork.h"
#include "app/DarkTheme.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "dialogs/DesktopServices.h"
#include "harvest/DemoMarketplace.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilvane"));
    ApplyDarkTheme(app);

    // --demo: the sample marketplace answers both sites and the version
    // service for the whole run; --host options still win.
    std::unique_ptr<DemoMarketplace> demo;
    if (DemoMarketplace::isRequested(QApplication::arguments())) {
        demo = std::make_unique<DemoMarketplace>();
        if (!demo->start()) {
            std::fprintf(stderr, "quilvane: %s\n", qPrintable(demo->errorText()));
            return 1;
        }
        demo->applyHosts();
    }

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
