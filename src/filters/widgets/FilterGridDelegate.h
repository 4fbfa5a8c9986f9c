#pragma once

#include <QStyledItemDelegate>

// The filter grid's in-place editors: drop-down lists without free typing for
// Column (the twelve names) and Compare Type (the list built for the row when
// its editor opens), a plain line editor for Value. Cells that offer a list
// show a drop-down button whether or not they are being edited: every Column
// cell, and a Compare Type cell once its row has a Column or while that row's
// Column is being edited. A click on that button opens the list at once.
class FilterGridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterGridDelegate)

public:
    static constexpr int ButtonWidth = 16;

    explicit FilterGridDelegate(QObject *parent = nullptr);

    // FilterGridHasComboBox.
    bool showsDropDown(const QModelIndex &index) const;
    // The drop-down button's rectangle inside a cell's rectangle.
    static QRect dropDownRect(const QRect &cell);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    // FilterGridGetEditorProp for Compare Type: a list was built for a row;
    // numeric is true when it holds the six numeric compare types.
    void compareTypeListBuilt(bool numeric) const;
    // Every editor, once created, so the dialog can watch the keys typed in it.
    void editorCreated(QWidget *editor) const;

private:
    void pickedFromList(QWidget *editor);

    mutable int m_editingColumnRow = -1; // model row whose Column editor is open
};
