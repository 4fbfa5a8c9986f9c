/*
 * Builds the fixed item lists of the search panel once each, as function-local statics, and turns
 * chosen items back into codes. Department and sort items are built by coded(), which puts each
 * code between <Z> and </Z> in front of its label, and itemCode() and itemLabel() split such an
 * item again. Rating and discount items carry no hidden code. Their codes come from their index in
 * the list, so the order of these lists must match the code rules.
 */
#include "common/SearchChoices.h"

namespace SearchChoices {

namespace {
// Pairs are (code, label); codes are read as Latin-1 and labels as UTF-8. {"price", "Price: Low to
// High"} gives "<Z>price</Z>Price: Low to High".
QStringList coded(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QStringList items;
    for (const auto &[code, label] : pairs)
        items.append(QStringLiteral("<Z>") + QLatin1String(code) + QStringLiteral("</Z>") + QString::fromUtf8(label));
    return items;
}
} // namespace

const QStringList &departmentItems()
{
    static const QStringList items = coded({
        {"aps", "All Departments"},
        {"appliances", "Appliances"},
        {"arts-crafts", "Arts, Crafts & Sewing"},
        {"automotive", "Automotive"},
        {"baby-products", "Baby"},
        {"beauty", "Beauty"},
        {"stripbooks", "Books"},
        {"mobile", "Cell Phones & Accessories"},
        {"apparel", "Clothing & Accessories"},
        {"collectibles", "Collectibles"},
        {"computers", "Computers"},
        {"financial", "Credit Cards"},
        {"electronics", "Electronics"},
        {"gift-cards", "Gift Cards Store"},
        {"grocery", "Grocery & Gourmet Food"},
        {"hpc", "Health & Personal Care"},
        {"garden", "Home & Kitchen"},
        {"industrial", "Industrial & Scientific"},
        {"jewelry", "Jewelry"},
        {"magazines", "Magazine Subscriptions"},
        {"movies-tv", "Movies & TV"},
        {"popular", "Music"},
        {"mi", "Musical Instruments"},
        {"office-products", "Office Products"},
        {"lawngarden", "Patio, Lawn & Garden"},
        {"pets", "Pet Supplies"},
        {"shoes", "Shoes"},
        {"software", "Software"},
        {"sporting", "Sports & Outdoors"},
        {"tools", "Tools & Home Improvement"},
        {"toys-and-games", "Toys & Games"},
        {"videogames", "Video Games"},
        {"watches", "Watches"},
    });
    return items;
}

const QStringList &sortItems()
{
    static const QStringList items = coded({
        {"relevancerank", "Relevance"},
        {"salesrank", "Popularity"},
        {"price", "Price: Low to High"},
        {"-price", "Price: High to Low"},
        {"reviewrank_authority", "Avg. Customer Review"},
    });
    return items;
}

const QStringList &maxPagesItems()
{
    static const QStringList items = [] {
        // "All Pages" sits at index 0, so each number from 1 to 10 lands at the index equal to its
        // value.
        QStringList list{QStringLiteral("All Pages")};
        for (int i = 1; i <= 10; ++i)
            list.append(QString::number(i));
        return list;
    }();
    return items;
}

const QStringList &ratingItems()
{
    static const QStringList items = {QStringLiteral("All"), QStringLiteral("Greater > 1"),
                                      QStringLiteral("Greater > 2"), QStringLiteral("Greater > 3"),
                                      QStringLiteral("Greater > 4")};
    return items;
}

const QStringList &discountItems()
{
    static const QStringList items = {QStringLiteral("All"),
                                      QStringLiteral("10% off or more"),
                                      QStringLiteral("25% off or more"),
                                      QStringLiteral("50% off or more"),
                                      QStringLiteral("70% off or more"),
                                      QStringLiteral("80% off or more"),
                                      QStringLiteral("90% off or more")};
    return items;
}

QString itemCode(const QString &item)
{
    // Takes the text from the first '>' (the end of "<Z>") up to the next '<' (the start of
    // "</Z>"), so "<Z>price</Z>Price..." yields "price". A text without '>' has no code, and
    // without a later '<' the code runs to the end.
    const qsizetype open = item.indexOf(QLatin1Char('>'));
    if (open < 0)
        return {};
    const qsizetype close = item.indexOf(QLatin1Char('<'), open + 1);
    return close < 0 ? item.mid(open + 1) : item.mid(open + 1, close - open - 1);
}

QString itemLabel(const QString &item)
{
    const QLatin1String marker("</Z>");
    const qsizetype at = item.indexOf(marker);
    // Only the first "</Z>" counts; a plain label without one comes back unchanged.
    return at < 0 ? item : item.mid(at + marker.size());
}

QString ratingCode(const QString &item)
{
    // Index 0 ("All") and -1 (not in the list) both give an empty code. Index 3, "Greater > 3",
    // gives "3-5".
    const qsizetype index = ratingItems().indexOf(item);
    return index <= 0 ? QString() : QString::number(index) + QStringLiteral("-5");
}

QString discountCode(const QString &item)
{
    // Indexed in step with discountItems(): index 2, "25% off or more", maps to 25 and gives
    // "25-99". Entry 0 is never read because index 0 returns early.
    static const int lowBounds[] = {0, 10, 25, 50, 70, 80, 90};
    const qsizetype index = discountItems().indexOf(item);
    return index <= 0 ? QString() : QString::number(lowBounds[index]) + QStringLiteral("-99");
}

} // namespace SearchChoices
