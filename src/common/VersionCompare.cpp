/*
 * Trims an answer from the version service, checks that it is a dotted run of digits, and orders
 * it against the running version. ReadVersionAnswer trims first and keeps at most MaxVersionLength
 * characters for storing. It then calls CompareVersions, which refuses anything IsVersionText
 * rejects, splits both sides at the dots and compares them part by part with compareNumbers. A
 * missing trailing part counts as zero, so the number of parts never decides the order by itself.
 */
#include "common/VersionCompare.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace {

// Codes U+0020 and below cover blanks and line breaks; isSpace and Other_Control add wider Unicode
// blanks and controls.
bool isEdgeJunk(QChar c)
{
    return c.unicode() <= 0x20 || c.isSpace() || c.category() == QChar::Other_Control;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Compares two runs of ASCII digits as whole numbers of any length.
int compareNumbers(QStringView left, QStringView right)
{
    // Leading zeros are dropped but one digit is always kept, so "007" becomes "7" and "000"
    // becomes "0". After that the longer run is the larger number: "10" beats "4" on length before
    // any character is compared.
    while (left.size() > 1 && left.front() == QLatin1Char('0'))
        left = left.mid(1);
    while (right.size() > 1 && right.front() == QLatin1Char('0'))
        right = right.mid(1);
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    // Runs of equal length compare character by character, which for ASCII digits matches their
    // numeric order.
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

QString TrimVersionAnswer(const QString &answer)
{
    qsizetype first = 0;
    qsizetype end = answer.size();
    while (first < end && isEdgeJunk(answer.at(first)))
        ++first;
    while (end > first && isEdgeJunk(answer.at(end - 1)))
        --end;
    return answer.mid(first, end - first);
}

bool IsVersionText(const QString &text)
{
    if (text.isEmpty() || text.size() > MaxVersionLength)
        return false;
    // partHasDigit rejects empty parts: a leading dot or "3..1" fails on the dot, and a trailing
    // "3." fails at the final return.
    bool partHasDigit = false;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            partHasDigit = true;
        } else if (c == QLatin1Char('.') && partHasDigit) {
            partHasDigit = false;
        } else {
            return false;
        }
    }
    return partHasDigit;
}

std::optional<int> CompareVersions(const QString &left, const QString &right)
{
    if (!IsVersionText(left) || !IsVersionText(right))
        return std::nullopt;
    // IsVersionText has already ruled out empty parts, so every piece is a non-empty run of
    // digits.
    const QList<QStringView> leftParts = QStringView(left).split(QLatin1Char('.'));
    const QList<QStringView> rightParts = QStringView(right).split(QLatin1Char('.'));
    const qsizetype parts = std::max(leftParts.size(), rightParts.size());
    const QStringView zero = u"0";
    for (qsizetype i = 0; i < parts; ++i) {
        const int order = compareNumbers(i < leftParts.size() ? leftParts.at(i) : zero,
                                         i < rightParts.size() ? rightParts.at(i) : zero);
        if (order != 0)
            return order;
    }
    return 0;
}

VersionAnswer ReadVersionAnswer(const QString &answer, const QString &runningVersion)
{
    const QString trimmed = TrimVersionAnswer(answer);
    VersionAnswer result;
    result.checkedVersion = trimmed.left(MaxVersionLength);
    // A longer answer is not a version even if its first characters look like one.
    const std::optional<int> order = CompareVersions(trimmed, runningVersion);
    // newer stays false when either text is not a version, so a malformed running version also
    // reports no update.
    result.newer = order.has_value() && *order > 0;
    return result;
}
