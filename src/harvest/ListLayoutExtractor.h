#pragma once

#include "harvest/ExtractionResult.h"
#include "harvest/SearchContext.h"

#include <QStringView>

class ResultsTable;

// ExtractAmazonItems: reads one search result page of the list layout.
//
// Takes the page text as downloaded (the page loop fetches it) and the
// search's choices; appends one row per new product to the table and answers
// with the status word for the page loop:
//   "TABLE_RESULTS" the page is of the table layout (no row written; give the
//                   same text to ExtractAmazonItemsTable),
//   "SEARCH_DONE"   nothing is left to read on the page (no row written),
//   "GOOD"          the page was read, also when it held no product or the
//                   stop flag cut it short.
//
// Sales ranks are not fetched here: fetching is asynchronous and this is a
// pure function. With the rank option off the Rank cell is "not-extracted".
// With it on, the Rank cell of each written row is "extracting..." and the
// answer lists one lookup per product block in page order (the product page
// address without affiliate tag, the row, its ID and its title); the page
// loop looks each up and writes the rank (digits or "NA") into that row's Rank
// cell, found by its ID: the row number changes when the table is sorted or
// filtered, and a row a filter hides at once has none. A lookup the page loop does not make
// (stop requested) must not leave "extracting..." behind: it writes
// "not-extracted" instead.
//
// Never fails: missing markers give empty fields and then "NA".
ExtractionResult ExtractAmazonItems(QStringView page, const SearchContext &context, ResultsTable &table);
