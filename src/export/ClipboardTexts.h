#pragma once

#include <QString>

class CellSelection;
class ResultsTable;

// The texts of the table's copy commands, built from the data rows (header
// excluded) that have at least one selected cell, in table order, each line
// ended by CRLF. An empty result means nothing was selected: the caller then
// leaves the clipboard as it was (putOnClipboard does exactly that).
namespace ClipboardTexts {

// Every selected cell of the row, left to right, each followed by a tab; a
// cell with markup gives its visible text pieces run together.
QString selectedItems(const ResultsTable &table, const CellSelection &selection);
// One product ID per row.
QString selectedProductIds(const ResultsTable &table, const CellSelection &selection);
// The address of the row's Product ID cell, as stored (affiliate tag included).
QString selectedProductLinks(const ResultsTable &table, const CellSelection &selection);
// The address of the row's Reviews cell; an empty line when it holds no link.
QString selectedReviewLinks(const ResultsTable &table, const CellSelection &selection);

// Puts a non-empty text on the system clipboard; returns whether it did. Needs
// a QGuiApplication.
bool putOnClipboard(const QString &text);

} // namespace ClipboardTexts
