#pragma once

// The 100,000-row table the sorting and filtering benchmarks work on, shared
// by the model-alone and the view-attached measurements.

#include "table/ResultsTable.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace HundredThousandRows {

using namespace Qt::Literals::StringLiterals;

constexpr int TableRows = 100'000;

// A results table shaped like harvested data: link cells, prices with "NA"
// among them, mixed-case titles, ranks that were or were not looked up.
inline ResultsTable makeTable()
{
    static const QStringList words = {u"USB"_s,    u"cable"_s, u"Charger"_s, u"wireless"_s, u"Mouse"_s,
                                      u"keyboard"_s, u"HDMI"_s, u"adapter"_s, u"Stand"_s,   u"case"_s};
    QRandomGenerator random(42);
    ResultsTable table;
    for (int i = 0; i < TableRows; ++i) {
        const QString id = u"B%1"_s.arg(i, 9, 10, QLatin1Char('0'));
        QStringList row(ResultsTable::StandardColumnCount);
        row[ResultsTable::HiddenCol] = u"<Z>http://www.example.com/dp/"_s + id + u"</Z><Z>http://img/"_s + id + u"</Z>"_s;
        const int rankKind = int(random.bounded(10));
        row[ResultsTable::RankCol] = rankKind == 0 ? u"NA"_s
                                   : rankKind == 1 ? u"not-extracted"_s
                                                   : QString::number(random.bounded(1, 500000));
        row[ResultsTable::CategoryCol] = u"Electronics"_s;
        row[ResultsTable::ProductIdCol] = u"<a href=\"http://www.example.com/dp/"_s + id + u"\">"_s + id + u"</a>"_s;
        QString title;
        for (int w = 0; w < 6; ++w)
            title += words[int(random.bounded(words.size()))] + u' ';
        row[ResultsTable::TitleCol] = title + QString::number(i);
        const double price = random.bounded(100000) / 100.0;
        row[ResultsTable::ListPriceCol] = QString::number(price * 1.2, 'f', 2);
        row[ResultsTable::SalePriceCol] = random.bounded(20) == 0 ? u"NA"_s : QString::number(price, 'f', 2);
        row[ResultsTable::SavingsCol] = QString::number(price * 0.2, 'f', 2);
        row[ResultsTable::SavingsPercentCol] = u"17"_s;
        row[ResultsTable::CommCol] = QString::number(price * 0.04, 'f', 2);
        row[ResultsTable::RatingCol] = QString::number(random.bounded(10, 51) / 10.0, 'f', 1);
        row[ResultsTable::ReviewsCol] = random.bounded(10) == 0
            ? u"NA"_s
            : u"<a href=\"http://www.example.com/product-reviews/"_s + id + u"\">"_s
                + QString::number(random.bounded(5000)) + u"</a>"_s;
        table.appendRow(row);
    }
    return table;
}

// Rows in a fresh random order, as after a search and some earlier sorts.
inline void shuffle(ResultsTable &table, QRandomGenerator &random)
{
    std::vector<int> order(size_t(table.rowCount() - 1));
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), random);
    table.reorderRows(order);
}

} // namespace HundredThousandRows
