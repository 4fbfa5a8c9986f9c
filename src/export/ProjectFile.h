#pragma once

#include "export/FileResult.h"
#include "export/GridContent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class ResultsTable;

// The project file: the results table as a grid stream, header row, hidden
// column, column widths and row heights included. Only the visible rows are
// written. Loading replaces the whole table; appending reads the file into a
// scratch table and adds its data rows by the table's row rule. A file that
// cannot be read as a project leaves the target table exactly as it was.
class ProjectFile final
{
public:
    static GridContent contentOf(const ResultsTable &table);
    static QByteArray toBytes(const ResultsTable &table);

    // Reads bytes into table (the load of a project). On failure returns false,
    // puts a short reason into *error and leaves table untouched.
    static bool fromBytes(QByteArrayView bytes, ResultsTable &table, QString *error);

    static FileResult save(const ResultsTable &table, const QString &fileName);
    static FileResult load(const QString &fileName, ResultsTable &table);
    // tempGrid is emptied and receives the file; table gets its data rows.
    static FileResult append(const QString &fileName, ResultsTable &table, ResultsTable &tempGrid);

    // "<file> is not a Quilvane project file."
    static QString notAProjectMessage(const QString &fileName);
};
