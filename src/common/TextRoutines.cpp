#include "common/TextRoutines.h"

// Placeholder bodies; the real routines replace these.
qsizetype LastPos(QStringView, QStringView) { return 0; }
QString ParseBTags(QStringView, QStringView) { return {}; }
QString ParseITags(QStringView s, QStringView) { return s.toString(); }
QString MyTrim(QStringView s) { return s.toString(); }
QString ParseOutData(QStringView data) { return data.toString(); }
QString deletesub(QStringView, QStringView s) { return s.toString(); }
QString StripHTML(QStringView S) { return S.toString(); }
double StripNumber(QStringView) { return -1; }
QString CleanText(QStringView, QStringView) { return {}; }
QString RemoveNewLines(QStringView s) { return s.toString(); }
QString myReplace(QStringView s, QStringView, QStringView) { return s.toString(); }

QString TrimControls(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin).toString();
}
