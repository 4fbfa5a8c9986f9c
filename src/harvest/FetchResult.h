#pragma once

#include <QString>

// What one fetch delivered. Each fetcher fills it by its own rules: see its
// header for what ok means and which text a failure leaves.
struct FetchResult
{
    bool ok = false;
    QString text;      // the page text (possibly partial, possibly empty)
    QString errorText; // why it failed, for fetchers that report errors
    int httpStatus = 0; // the final response's status code, 0 when none arrived
};
