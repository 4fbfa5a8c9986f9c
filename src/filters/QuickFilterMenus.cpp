/*
 * Builds the eight quick filter menus once, each pairing a results-table column with one compare
 * type and a list of thresholds. It also supplies the lookups the rest of the filters code uses:
 * caption to item, header column to menu, and caption back to threshold. A caption is always the
 * prefix followed by a threshold, which is what ThresholdOfCaption takes apart.
 */
#include "filters/QuickFilterMenus.h"

#include "filters/FilterNames.h"
#include "table/ResultsTable.h"

int QuickFilterMenu::itemWithCaption(const QString &text) const
{
    // A linear scan; if two thresholds gave the same caption, the first would win.
    for (int i = 0; i < thresholds.size(); ++i)
        if (caption(i) == text)
            return i;
    return -1;
}

const QList<QuickFilterMenu> &quickFilterMenus()
{
    // The lambda runs only on the first call. The order of entries fixes the menu indices that
    // QuickFilterChecks and TableFilters use.
    static const QList<QuickFilterMenu> menus = [] {
        const QString less = FilterNames::LessThan.toString();
        const QString greater = FilterNames::GreaterThan.toString();
        const QString lessPrefix = QStringLiteral("Less < ");
        const QString greaterPrefix = QStringLiteral("Greater > ");
        // Shared by the List Price, Sale Price and Savings menus.
        const QStringList money = {
            QStringLiteral("5"),   QStringLiteral("10"),  QStringLiteral("25"),  QStringLiteral("50"),
            QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000"),
        };
        return QList<QuickFilterMenu>{
            {QStringLiteral("RankPM"), QStringLiteral("Rank"), less, lessPrefix,
             {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("250"),
              QStringLiteral("500"), QStringLiteral("750"), QStringLiteral("1000"), QStringLiteral("2000"),
              QStringLiteral("5000")}},
            {QStringLiteral("listPricePM"), QStringLiteral("List Price"), greater, greaterPrefix, money},
            {QStringLiteral("salePricePM"), QStringLiteral("Sale Price"), greater, greaterPrefix, money},
            {QStringLiteral("savingsPM"), QStringLiteral("Savings"), greater, greaterPrefix, money},
            {QStringLiteral("SavePercentPM"), QStringLiteral("Savings %"), greater, greaterPrefix,
             {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
              QStringLiteral("80"), QStringLiteral("90")}},
            {QStringLiteral("CommPM"), QStringLiteral("Comm"), greater, greaterPrefix,
             {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
              QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100")}},
            {QStringLiteral("RatingsPM"), QStringLiteral("Rating"), greater, greaterPrefix,
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
            {QStringLiteral("ReviewsPM"), QStringLiteral("Reviews"), greater, greaterPrefix,
             {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100"),
              QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000")}},
        };
    }();
    return menus;
}

int QuickFilterMenuForColumn(const ResultsTable &table, int ACol)
{
    // A negative column opens no menu without asking the table.
    if (ACol < 0)
        return -1;
    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    for (int i = 0; i < menus.size(); ++i)
        if (table.GetColIndex(menus[i].column) == ACol)
            return i;
    return -1;
}

QString ThresholdOfCaption(const QString &caption)
{
    QString threshold = caption;
    // indexOf(' ') + 1 counts the characters up to and including the first blank; with no blank it
    // is 0 and nothing is removed. Example: "Greater > 100" becomes "> 100", then "100".
    for (int pass = 0; pass < 2; ++pass)
        threshold.remove(0, threshold.indexOf(QLatin1Char(' ')) + 1);
    return threshold;
}
