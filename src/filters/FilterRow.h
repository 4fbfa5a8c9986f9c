#pragma once

#include <QString>

// One row of the list of filter rows: which column, how it is compared, and
// the value as typed (or as a quick filter or a filter file wrote it).
struct FilterRow
{
    QString column;
    QString compareType;
    QString value;

    // All three fields filled: only then may another row be added below it.
    bool isComplete() const { return !column.isEmpty() && !compareType.isEmpty() && !value.isEmpty(); }
    bool operator==(const FilterRow &other) const = default;
};
