#pragma once

#include "harvest/ExtractionResult.h"
#include "harvest/SearchContext.h"

#include <QStringView>

class ResultsTable;

// ExtractAmazonItemsTable: reads one search result page of the table layout,
// where the products stand as cells of the table marked id="results".
//
// Takes the page text as downloaded (the page loop fetches it; it calls this
// only after ExtractAmazonItems answered "TABLE_RESULTS" for the page) and the
// search's choices; appends one row per new product and answers "GOOD" or
// "SEARCH_DONE" (nothing to read). This layout never looks ranks up: the Rank
// cell is "not-extracted" and no lookups are returned. Product addresses are
// kept as the page gives them and review addresses never carry the affiliate
// tag; the affiliate and rank options are not read.
//
// Never fails: missing markers give empty fields and then "NA".
ExtractionResult ExtractAmazonItemsTable(QStringView page, const SearchContext &context, ResultsTable &table);
