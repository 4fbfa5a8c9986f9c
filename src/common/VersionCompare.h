#pragma once

#include <QString>

#include <optional>

// Reading and ordering the dotted version texts of the version service
// (3.0.0.5, 3.1, 3.0.0.10).
//
// A version text is 1 to MaxVersionLength characters of ASCII digits in parts
// joined by single dots ("3", "3.0.0.4"); anything else (markup, letters,
// signs, empty parts) is not a version. Versions order part by part as whole
// numbers of any length, a missing part counting as 0, so 3.0.0.10 is newer
// than 3.0.0.4, 3.1 is newer than 3.0.0.4 and 3.0 equals 3.0.0.0.
// Nothing here touches the run state or shows anything.

inline constexpr qsizetype MaxVersionLength = 32;

// The answer without blanks, line breaks and other control characters at
// either end.
QString TrimVersionAnswer(const QString &answer);

bool IsVersionText(const QString &text);

// < 0 when left is older, 0 when equal, > 0 when left is newer; nothing when
// either side is not a version text.
std::optional<int> CompareVersions(const QString &left, const QString &right);

// What one answer of the version service means for the running version.
struct VersionAnswer
{
    // The trimmed answer, cut to MaxVersionLength characters so an error page
    // does not end up whole in the run state.
    QString checkedVersion;
    // true only when both texts are versions and the answer is the newer one.
    bool newer = false;
};

VersionAnswer ReadVersionAnswer(const QString &answer, const QString &runningVersion);
