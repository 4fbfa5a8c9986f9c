#pragma once

#include <QTabWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The search panel `MainPageControl`: tab "Main" (site, phrase with "Exact
// Match", department, sort order, max pages) and tab "Optional" (price range,
// rating, discount, affiliate ID, rank option). It only holds the controls;
// the main window reads them and runs the handlers.
class SearchPanel final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPanel)

public:
    explicit SearchPanel(QWidget *parent = nullptr);

    // FormShow: fill the coded lists and select the first item of every list.
    void fillLists();

    // Department and sort codes/labels of the current selections.
    QString selectedDepartmentItem() const;
    QString selectedSortItem() const;

    // The controls, named as the rest of the program knows them.
    QComboBox *AmazonSiteCB = nullptr;
    QLineEdit *KeywordEdit = nullptr;
    QCheckBox *ExactMatchCB = nullptr;
    QComboBox *MainCategoriesCB = nullptr;
    QLabel *ItemSortLabel = nullptr;
    QComboBox *ItemSortCB = nullptr;
    QComboBox *NumPagesCB = nullptr;
    QLineEdit *PriceLowEdit = nullptr;
    QLineEdit *PriceHighEdit = nullptr;
    QToolButton *PriceClearBtn = nullptr;
    QComboBox *RatingCB = nullptr;
    QComboBox *DiscountCB = nullptr;
    QCheckBox *useID = nullptr;
    QLineEdit *AmazonIDEdit = nullptr;
    QCheckBox *RankCB = nullptr;

private:
    QWidget *buildMainTab();
    QWidget *buildOptionalTab();
};
