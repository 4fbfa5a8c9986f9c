#pragma once

#include "export/FileResult.h"

#include <QString>

class ResultsTable;

// The Save and Open commands of the project, CSV and text files without their
// dialogs: the window asks the questions and shows the file dialogs with the
// texts below, passes the chosen name, and shows the returned message (a
// warning when refused, an error when failed). On success it sets WorkingDir
// to result.workingDir and saves it.
class FileCommands final
{
public:
    struct SaveDialog
    {
        QString filter;       // "Description|pattern|..." (see QtDialogFilter)
        QString proposedName; // "untitled." + file type
        QString extension;    // what the saved name is forced to end in
    };

    // Texts shown by the commands.
    static QString emptyTableWarning();  // "The data table is empty"
    static QString loadQuestion();       // asked before loading when the table holds data
    static QString projectFilter();      // the open dialog's filter

    // The save dialog for "qvp", "csv" or "txt"; any other type gets the
    // project dialog with that extension.
    static SaveDialog saveDialog(const QString &filetype);

    // The save dialogs of the product ID list and of the HTML report.
    static SaveDialog asinsDialog();
    static SaveDialog reportDialog();

    // Checked before any dialog opens: a refusal when the table is empty.
    static FileResult checkCanSave(const ResultsTable &table);

    // SaveValues after the dialog: writes the table under ForceExtension of the
    // chosen name. affiliateId is empty when the option does not apply.
    static FileResult SaveValues(const ResultsTable &table, const QString &filetype, const QString &chosenName,
                                 const QString &affiliateId);

    // SaveASINs and the report after their dialogs (same empty-table refusal
    // and forced extension as SaveValues).
    static FileResult SaveASINs(const ResultsTable &table, const QString &chosenName);
    static FileResult SaveReport(const ResultsTable &table, const QString &chosenName, const QString &affiliateId);

    // Whether loading must first ask loadQuestion().
    static bool mustAskBeforeLoading(const ResultsTable &table);
    static FileResult Load(const QString &fileName, ResultsTable &table);
    static FileResult Append(const QString &fileName, ResultsTable &table, ResultsTable &tempGrid);
};
