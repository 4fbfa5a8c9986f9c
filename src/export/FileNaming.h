#pragma once

#include <QString>

// ForceExtension: fullname with everything of its file name after the first
// "." replaced by ftype, or "." + ftype appended when the file name has no
// ".". data.old.csv with txt gives data.txt; report with csv gives report.csv.
QString ForceExtension(const QString &fullname, const QString &ftype);

// The folder of a file as WorkingDir holds it: absolute, native separators,
// with a trailing separator.
QString FolderOfFile(const QString &fileName);

// A file dialog filter of the form "Description|pattern|Description|pattern"
// turned into Qt's form. Patterns match both letter cases (*.QVP also shows
// a.qvp on case-sensitive file systems) and "*.*" becomes "*" so names without
// a point show under "All Files". Use the dialog with
// QFileDialog::HideNameFilterDetails so only the descriptions are shown.
QString QtDialogFilter(const QString &filter);
