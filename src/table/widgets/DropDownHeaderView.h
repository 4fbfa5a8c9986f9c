#pragma once

#include <QHeaderView>

// The results table's header: 22 pixels high, a small drop-down button in
// every section, the filter colour behind filtered columns. A click on the
// button reports the section and the point 16 pixels left of the section's
// right edge at its bottom (where a menu opens); a click elsewhere on a
// section asks for a sort.
class DropDownHeaderView final : public QHeaderView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropDownHeaderView)

public:
    static constexpr int ButtonWidth = 14;

    explicit DropDownHeaderView(QWidget *parent = nullptr);

    // The drop-down button's rectangle of a section, in header coordinates.
    QRect dropDownRect(int logicalIndex) const;

Q_SIGNALS:
    void dropDownClicked(int logicalIndex, const QPoint &globalMenuPoint);
    void sortRequested(int logicalIndex);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSize sizeHint() const override;

private:
    int m_pressedSection = -1;
    bool m_pressedOnButton = false;
};
