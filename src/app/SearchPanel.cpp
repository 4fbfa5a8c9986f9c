/*
 * Builds the two-tab search panel whose public widget members the commands read directly. The Main
 * tab holds site, phrase, category, sort and page-count choices; the Optional tab holds price
 * range, rating, discount, affiliate ID and rank options. Each tab is a grid with captions in row
 * 0 above controls in row 1. The constructor fills only the site list; fillLists loads the other
 * combo boxes from SearchChoices and selects each list's first item.
 */
#include "app/SearchPanel.h"

#include "common/SearchChoices.h"
#include "common/WebHosts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QComboBox *makeList(QWidget *parent, const QString &name, int width)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // A non-editable list makes currentText always one of the listed items, or empty when the list
    // is empty.
    combo->setEditable(false);
    combo->setMinimumWidth(width);
    return combo;
}

QLabel *makeCaption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Bottom alignment keeps each caption right above its control in the next grid row.
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// A tab page lays its captions over their controls in one grid.
QGridLayout *makePageGrid(QWidget *page)
{
    // Auto-fill makes the page paint its palette's window colour behind the grid.
    page->setAutoFillBackground(true);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    return grid;
}

// Clearing first lets fillLists run again without duplicate entries. Each entry shows the item's
// label and keeps the full item as data, which is what selectedDepartmentItem and selectedSortItem
// return.
void fillCoded(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    for (const QString &item : items)
        combo->addItem(SearchChoices::itemLabel(item), item);
}

} // namespace

SearchPanel::SearchPanel(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("MainPageControl"));
    addTab(buildMainTab(), QStringLiteral("Main"));
    addTab(buildOptionalTab(), QStringLiteral("Optional"));
    // A fixed vertical policy keeps the panel at its size hint's height, so the window's extra
    // height goes to the other widgets.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QWidget *SearchPanel::buildMainTab()
{
    auto *page = new QWidget(this);
    auto *grid = makePageGrid(page);

    AmazonSiteCB = makeList(page, QStringLiteral("AmazonSiteCB"), 120);
    // The site list is filled here at construction, while the other lists wait for fillLists.
    AmazonSiteCB->addItems(WebHosts::instance().siteDomains());

    ExactMatchCB = new QCheckBox(QStringLiteral("Exact Match"), page);
    ExactMatchCB->setObjectName(QStringLiteral("ExactMatchCB"));
    KeywordEdit = new QLineEdit(page);
    KeywordEdit->setObjectName(QStringLiteral("KeywordEdit"));
    KeywordEdit->setMinimumWidth(200);
    KeywordEdit->setPlaceholderText(QStringLiteral("e.g. garden hose"));
    KeywordEdit->setClearButtonEnabled(true);

    MainCategoriesCB = makeList(page, QStringLiteral("MainCategoriesCB"), 170);
    ItemSortCB = makeList(page, QStringLiteral("ItemSortCB"), 150);
    NumPagesCB = makeList(page, QStringLiteral("NumPagesCB"), 80);

    auto *phraseCaption = new QHBoxLayout;
    phraseCaption->addWidget(makeCaption(QStringLiteral("Search phrase:"), page));
    phraseCaption->addStretch(1);
    phraseCaption->addWidget(ExactMatchCB);

    ItemSortLabel = makeCaption(QStringLiteral("Extract items by:"), page);
    ItemSortLabel->setObjectName(QStringLiteral("ItemSortLabel"));

    // Each choice takes one column, with its caption in row 0 and its control in row 1. Column 1
    // with the phrase takes the spare width, and the empty row 2 takes the spare height, so both
    // rows stay at the top.
    grid->addWidget(makeCaption(QStringLiteral("Amazon Site:"), page), 0, 0);
    grid->addWidget(AmazonSiteCB, 1, 0);
    grid->addLayout(phraseCaption, 0, 1);
    grid->addWidget(KeywordEdit, 1, 1);
    grid->addWidget(makeCaption(QStringLiteral("Select Category:"), page), 0, 2);
    grid->addWidget(MainCategoriesCB, 1, 2);
    grid->addWidget(ItemSortLabel, 0, 3);
    grid->addWidget(ItemSortCB, 1, 3);
    grid->addWidget(makeCaption(QStringLiteral("Max pages:"), page), 0, 4);
    grid->addWidget(NumPagesCB, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *SearchPanel::buildOptionalTab()
{
    auto *page = new QWidget(this);
    auto *grid = makePageGrid(page);

    // The pattern accepts only digits, including none at all, so a price can have no sign, decimal
    // point or currency mark. One validator, owned by the page, serves both edits.
    auto *digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), page);
    PriceLowEdit = new QLineEdit(page);
    PriceLowEdit->setObjectName(QStringLiteral("PriceLowEdit"));
    PriceLowEdit->setValidator(digitsOnly);
    PriceLowEdit->setFixedWidth(56);
    PriceHighEdit = new QLineEdit(page);
    PriceHighEdit->setObjectName(QStringLiteral("PriceHighEdit"));
    PriceHighEdit->setValidator(digitsOnly);
    PriceHighEdit->setFixedWidth(56);
    PriceClearBtn = new QToolButton(page);
    PriceClearBtn->setObjectName(QStringLiteral("PriceClearBtn"));
    PriceClearBtn->setIcon(page->style()->standardIcon(QStyle::SP_LineEditClearButton));
    PriceClearBtn->setToolTip(QStringLiteral("Clear prices"));
    PriceClearBtn->setAutoRaise(true);

    auto *prices = new QHBoxLayout;
    prices->setSpacing(4);
    prices->addWidget(new QLabel(QStringLiteral("$"), page));
    prices->addWidget(PriceLowEdit);
    prices->addWidget(new QLabel(QStringLiteral("to $"), page));
    prices->addWidget(PriceHighEdit);
    prices->addWidget(PriceClearBtn);

    RatingCB = makeList(page, QStringLiteral("RatingCB"), 90);
    DiscountCB = makeList(page, QStringLiteral("DiscountCB"), 110);

    // The checkbox doubles as the caption for the ID edit below it.
    useID = new QCheckBox(QStringLiteral("Amazon Affiliate ID:"), page);
    useID->setObjectName(QStringLiteral("useID"));
    AmazonIDEdit = new QLineEdit(page);
    AmazonIDEdit->setObjectName(QStringLiteral("AmazonIDEdit"));
    AmazonIDEdit->setMinimumWidth(100);

    RankCB = new QCheckBox(QStringLiteral("Extract Product Rank"), page);
    RankCB->setObjectName(QStringLiteral("RankCB"));
    auto *rankNote = new QLabel(QStringLiteral("( takes much longer to extract data )"), page);
    // Two short lines fit the narrowest window beside the other choices.
    rankNote->setWordWrap(true);
    rankNote->setMaximumWidth(150);
    QFont noteFont = rankNote->font();
    // The note is drawn at 85% of the default point size and in grey, so it reads as secondary to
    // the checkbox above it.
    noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85);
    rankNote->setFont(noteFont);
    QPalette notePalette = rankNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(160, 160, 160));
    rankNote->setPalette(notePalette);

    grid->addWidget(makeCaption(QStringLiteral("Price Range:"), page), 0, 0);
    grid->addLayout(prices, 1, 0);
    grid->addWidget(makeCaption(QStringLiteral("Avg. Rating:"), page), 0, 1);
    grid->addWidget(RatingCB, 1, 1);
    grid->addWidget(makeCaption(QStringLiteral("Discount:"), page), 0, 2);
    grid->addWidget(DiscountCB, 1, 2);
    grid->addWidget(useID, 0, 3);
    grid->addWidget(AmazonIDEdit, 1, 3);
    grid->addWidget(RankCB, 0, 4);
    grid->addWidget(rankNote, 1, 4);
    // The empty column 5 takes all spare width, so the five choices stay packed to the left.
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(2, 1);
    return page;
}

void SearchPanel::fillLists()
{
    fillCoded(MainCategoriesCB, SearchChoices::departmentItems());
    fillCoded(ItemSortCB, SearchChoices::sortItems());
    NumPagesCB->clear();
    NumPagesCB->addItems(SearchChoices::maxPagesItems());
    RatingCB->clear();
    RatingCB->addItems(SearchChoices::ratingItems());
    DiscountCB->clear();
    DiscountCB->addItems(SearchChoices::discountItems());
    // Index 0 is selected in each list, including the site list filled at construction, so every
    // choice starts on its first item.
    for (QComboBox *combo : {AmazonSiteCB, MainCategoriesCB, ItemSortCB, NumPagesCB, RatingCB, DiscountCB})
        combo->setCurrentIndex(0);
}

QString SearchPanel::selectedDepartmentItem() const
{
    // This is the full item stored by fillCoded, not the shown label. An empty list gives an empty
    // string.
    return MainCategoriesCB->currentData().toString();
}

QString SearchPanel::selectedSortItem() const
{
    return ItemSortCB->currentData().toString();
}
