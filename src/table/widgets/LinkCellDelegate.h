#pragma once

#include <QStyledItemDelegate>

// Draws link cells as their shown text styled as a link and reports a click
// on that text; plain cells are drawn as plain text by the base class.
class LinkCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkCellDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Cells whose shown text contains text get a highlight (empty: none).
    void setHighlight(const QString &text, bool matchCase);

    // The rectangle the shown text of a link cell covers (hit area of a click).
    QRect linkTextRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
    void linkActivated(const QString &address);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool highlighted(const QModelIndex &index) const;

    QString m_highlightText;
    bool m_highlightMatchCase = false;
};
