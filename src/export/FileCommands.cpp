/*
 * A thin command layer over the file writers. Every save first runs checkCanSave, then forces the
 * extension on the chosen name and hands the table to the writer for that type, passing its
 * FileResult back unchanged. Loading and appending go straight to ProjectFile without the
 * empty-table check. The dialog descriptions are returned in the pipe-separated form that
 * QtDialogFilter converts.
 */
#include "export/FileCommands.h"

#include "export/FileNaming.h"
#include "export/ProductIdListWriter.h"
#include "export/ProductListWriter.h"
#include "export/ProjectFile.h"
#include "export/ReportBuilder.h"
#include "table/ResultsTable.h"

QString FileCommands::emptyTableWarning()
{
    return QStringLiteral("The data table is empty");
}

QString FileCommands::loadQuestion()
{
    return QStringLiteral("Do you want to save your data? Click 'No' to load project the file or click 'Yes' and "
                          "use the Save button to save your data.");
}

QString FileCommands::projectFilter()
{
    return QStringLiteral("Quilvane Project Files (*.QVP)|*.QVP|All Files|*.*");
}

FileCommands::SaveDialog FileCommands::saveDialog(const QString &filetype)
{
    // Starts from the project filter, so any type other than csv or txt, qvp included, keeps it;
    // the proposed name is "untitled." plus the type, e.g. "untitled.csv".
    QString filter = projectFilter();
    if (filetype == QLatin1String("csv"))
        filter = QStringLiteral("Comma Delimited Files (*.csv)|*.CSV|All Files|*.*");
    else if (filetype == QLatin1String("txt"))
        filter = QStringLiteral("Text Files (*.txt)|*.TXT|All Files|*.*");
    return {filter, QStringLiteral("untitled.") + filetype, filetype};
}

FileCommands::SaveDialog FileCommands::asinsDialog()
{
    return {QStringLiteral("Text Files (*.txt)|*.TXT|All Files|*.*"), QStringLiteral("asins.txt"), QStringLiteral("txt")};
}

FileCommands::SaveDialog FileCommands::reportDialog()
{
    return {QStringLiteral("HTML Website Files (*.HTML)|*.HTML|All Files|*.*"), QStringLiteral("report.html"),
            QStringLiteral("html")};
}

FileResult FileCommands::checkCanSave(const ResultsTable &table)
{
    if (table.isEmptyForExport())
        return FileResult::refused(emptyTableWarning());
    return {};
}

FileResult FileCommands::SaveValues(const ResultsTable &table, const QString &filetype, const QString &chosenName,
                                    const QString &affiliateId)
{
    // Refused before anything is written, so an empty table never creates or overwrites a file.
    const FileResult allowed = checkCanSave(table);
    if (!allowed.ok())
        return allowed;
    const QString target = ForceExtension(chosenName, filetype);
    // Only the exact lower-case "qvp" goes to the project format; every other type goes to the
    // product list writer with the affiliate ID.
    if (filetype == QLatin1String("qvp"))
        return ProjectFile::save(table, target);
    return ProductListWriter::save(table, target, affiliateId);
}

FileResult FileCommands::SaveASINs(const ResultsTable &table, const QString &chosenName)
{
    const FileResult allowed = checkCanSave(table);
    if (!allowed.ok())
        return allowed;
    // The extension comes from asinsDialog, so a chosen "list" or "list.csv" is written as
    // "list.txt".
    return ProductIdListWriter::save(table, ForceExtension(chosenName, asinsDialog().extension));
}

FileResult FileCommands::SaveReport(const ResultsTable &table, const QString &chosenName, const QString &affiliateId)
{
    const FileResult allowed = checkCanSave(table);
    if (!allowed.ok())
        return allowed;
    // reportDialog supplies "html", so "out" becomes "out.html".
    return ReportBuilder::save(table, ForceExtension(chosenName, reportDialog().extension), affiliateId);
}

bool FileCommands::mustAskBeforeLoading(const ResultsTable &table)
{
    return table.holdsData();
}

FileResult FileCommands::Load(const QString &fileName, ResultsTable &table)
{
    return ProjectFile::load(fileName, table);
}

FileResult FileCommands::Append(const QString &fileName, ResultsTable &table, ResultsTable &tempGrid)
{
    return ProjectFile::append(fileName, table, tempGrid);
}
