#include "common/StrictDecimal.h"

// Placeholder bodies; the real readings replace these.
std::optional<long double> ReadStrictDecimal(QStringView) { return std::nullopt; }
std::optional<long long> ReadWholeNumber(QStringView) { return std::nullopt; }
