/*
 * Gives the whole application the Fusion style and one dark palette. Every colour role the widgets
 * use is set for all colour groups first. The Disabled group then gets greyer text and darker
 * fields and buttons. Everything is installed with a single setPalette call.
 */
#include "app/DarkTheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void ApplyDarkTheme(QApplication &app)
{
    // Fusion draws with palette colours, so the dark palette below takes effect the same way on
    // every platform.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor alternate(40, 42, 46);
    const QColor text(225, 225, 225);
    const QColor button(58, 58, 62);
    const QColor highlight(64, 110, 170);
    // setColor without a group writes all three colour groups. That is why the Disabled overrides
    // must come after these calls, or they would be overwritten.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, alternate);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 90, 90));
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(68, 68, 72));
    p.setColor(QPalette::Mid, QColor(36, 36, 38));
    p.setColor(QPalette::Dark, QColor(24, 24, 26));
    p.setColor(QPalette::Shadow, Qt::black);
    // Grey 120 text on the disabled base 38 and button 50 keeps disabled controls visibly
    // different from enabled text at 225.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(38, 38, 40));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(50, 50, 53));
    app.setPalette(p);
}
