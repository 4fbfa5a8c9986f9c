// A walk through the program as a new user makes it, against the offline demo
// marketplace, saving a picture of the window after each step. It runs only
// when QV_SHOTS_DIR names a folder for the pictures (the README's pictures
// come from it); otherwise it is skipped.

#include "app/DarkTheme.h"
#include "app/MainStatusBar.h"
#include "app/SearchPanel.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "filters/widgets/TFilterForm.h"
#include "harvest/DemoMarketplace.h"
#include "support/FileDialogAnswerer.h"
#include "support/ModalAnswerer.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/ResultsGridView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_Tour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tour();

private:
    void shot(QWidget *window, const QString &name, QWidget *overlay = nullptr, QPoint overlayAt = {});
    QString m_folder;
};

void tst_Tour::shot(QWidget *window, const QString &name, QWidget *overlay, QPoint overlayAt)
{
    QTest::qWait(100);
    QPixmap picture = window->grab();
    if (overlay) {
        QPainter painter(&picture);
        painter.drawPixmap(overlayAt, overlay->grab());
    }
    QVERIFY(picture.save(QDir(m_folder).filePath(name + QStringLiteral(".png"))));
}

void tst_Tour::tour()
{
    m_folder = qEnvironmentVariable("QV_SHOTS_DIR");
    if (m_folder.isEmpty())
        QSKIP("set QV_SHOTS_DIR to a folder to take the tour's pictures");
    QDir().mkpath(m_folder);

    ApplyDarkTheme(*qApp);
    DemoMarketplace demo;
    QVERIFY(demo.start());
    demo.applyHosts();
    QTemporaryDir dir;
    TMainForm form(dir.filePath(QStringLiteral("quilvane")));
    form.setFirstActivationHandler({});
    form.resize(1100, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    shot(&form, QStringLiteral("01-start"));

    // A two-page search for garden hose in Home & Kitchen, cheapest first.
    SearchPanel *panel = form.searchPanel();
    panel->KeywordEdit->setText(QStringLiteral("garden hose"));
    panel->NumPagesCB->setCurrentText(QStringLiteral("2"));
    form.action(QStringLiteral("GoBtn"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form.mainStatusBar()->panelText(2), QStringLiteral("Done"), 20000);
    QVERIFY(form.dataGrid().itemCount() > 24);
    shot(&form, QStringLiteral("03-search-done"));

    form.button(QStringLiteral("ExractProductRankBtn2"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(form.mainStatusBar()->panelText(1), QStringLiteral("Done"), 30000);
    shot(&form, QStringLiteral("04-ranks"));

    form.DataGridHeaderClick(6); // Sale Price, highest first
    shot(&form, QStringLiteral("05-sorted"));

    // The Rating header's quick filter menu.
    DropDownHeaderView *header = form.DataGrid()->dropDownHeader();
    QMenu *opened = nullptr;
    QTimer::singleShot(300, [&] {
        opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!opened)
            return;
        // Where the menu opens on a screen wide enough for the window (the
        // offscreen screen is narrower and pushes it aside).
        const int right = header->sectionViewportPosition(10) + header->sectionSize(10);
        const QPoint at = header->mapTo(&form, QPoint(right - 16, header->height()));
        shot(&form, QStringLiteral("06-quick-filter-menu"), opened, at);
        for (QAction *act : opened->actions())
            if (act->text() == QLatin1String("Greater > 4"))
                act->trigger();
        opened->close();
    });
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->dropDownRect(10).center());
    QTRY_VERIFY(opened);
    shot(&form, QStringLiteral("07-quick-filter-applied"));

    // The filter dialog shows the quick filter's row; add a Sale Price row.
    QTimer::singleShot(300, [&] {
        auto *dialog = qobject_cast<TFilterForm *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shot(dialog, QStringLiteral("08-filter-dialog"));
        dialog->reject();
    });
    form.button(QStringLiteral("DataFiltersBtn"))->click();
    form.button(QStringLiteral("ClearFilterBtn"))->click();

    // Save the project, clear, and load it back.
    const QString project = dir.filePath(QStringLiteral("garden-hose.qvp"));
    {
        FileDialogAnswerer save(project);
        form.action(QStringLiteral("dxBarButton31"))->trigger();
        QVERIFY(save.answered());
    }
    {
        ModalAnswerer yes(QMessageBox::Yes);
        form.button(QStringLiteral("DataClearBtn"))->click();
        QVERIFY(yes.answered());
    }
    shot(&form, QStringLiteral("09-cleared"));
    {
        FileDialogAnswerer open(project);
        form.action(QStringLiteral("dxBarButton36"))->trigger();
        QVERIFY(open.answered());
    }
    QVERIFY(form.dataGrid().itemCount() > 24);
    shot(&form, QStringLiteral("10-loaded"));
    {
        FileDialogAnswerer report(QDir(m_folder).filePath(QStringLiteral("report.html")));
        form.button(QStringLiteral("ReportBtn"))->click();
        QVERIFY(report.answered());
    }
    {
        FileDialogAnswerer csv(QDir(m_folder).filePath(QStringLiteral("products.csv")));
        form.action(QStringLiteral("dxBarButton32"))->trigger();
        QVERIFY(csv.answered());
    }
    form.dataGrid().setRowFilter(nullptr);
    {
        ModalAnswerer no(QMessageBox::No);
        QVERIFY(form.close());
    }
    WebHosts::instance().reset();
}

QTEST_MAIN(tst_Tour)
#include "tst_tour.moc"
