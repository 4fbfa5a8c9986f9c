#pragma once

#include "app/TMainForm.h"
#include "table/CellText.h"

#include <QTest>

#include <memory>

// What the window tests share: a main window whose settings file lives in a
// test folder and that does not ask the real maker host for a version, and
// product rows as a search writes them.
namespace MainFormFixture {

inline std::unique_ptr<TMainForm> shownForm(const QString &executablePath)
{
    auto form = std::make_unique<TMainForm>(executablePath);
    form->setFirstActivationHandler({}); // no version check against the real maker host
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// A US product row; reviews "NA" gives the plain marker instead of a link.
inline QStringList productRow(const QString &asin, const QString &title = QStringLiteral("A title"),
                              const QString &reviews = QStringLiteral("NA"))
{
    const QString address = QStringLiteral("http://www.amazon.com/dp/") + asin;
    return {CellText::makeHidden(address),
            QStringLiteral("not-extracted"),
            QStringLiteral("Books"),
            CellText::makeLink(address, asin),
            title,
            QStringLiteral("10.00"),
            QStringLiteral("8.00"),
            QStringLiteral("2.00"),
            QStringLiteral("20"),
            QStringLiteral("0.32"),
            QStringLiteral("4.5"),
            reviews == QLatin1String("NA")
                ? reviews
                : CellText::makeLink(QStringLiteral("http://www.amazon.com/product-reviews/") + asin, reviews)};
}

} // namespace MainFormFixture
