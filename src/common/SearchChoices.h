#pragma once

#include <QString>
#include <QStringList>

// The fixed items of the search panel's lists. Department and sort items carry
// a hidden code: each is stored as "<Z>" + code + "</Z>" + label, the list
// shows the label and the search uses the code.
namespace SearchChoices {

// MainCategoriesCB items, "All Departments" first.
const QStringList &departmentItems();
// ItemSortCB items, "Relevance" first.
const QStringList &sortItems();
// NumPagesCB: "All Pages", "1".."10".
const QStringList &maxPagesItems();
// RatingCB: "All", "Greater > 1".."Greater > 4".
const QStringList &ratingItems();
// DiscountCB: "All", "10% off or more" .. "90% off or more".
const QStringList &discountItems();

// The code of a coded item: the text between its first ">" and the next "<".
QString itemCode(const QString &item);
// The label of a coded item: the text after "</Z>" (the whole text when absent).
QString itemLabel(const QString &item);

// The address code of a rating or discount item ("" for "All"; "4-5" for
// "Greater > 4"; "25-99" for "25% off or more"). Unknown items give "".
QString ratingCode(const QString &item);
QString discountCode(const QString &item);

} // namespace SearchChoices
