// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stil.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// "Sky" is not one of the factory's keys, so it is put first by hand; AnvendStil builds it on
// Fusion.
QStringList StilNavne() {
    return QStringList{QStringLiteral("Sky")} + QStyleFactory::keys();
}

bool AnvendStil(const QString& navn) {
    const bool sky = navn.compare(QLatin1String("Sky"), Qt::CaseInsensitive) == 0;
    // The name is matched without regard to case, so "sky" also picks the palette; any other name
    // goes to the factory as given.
    QStyle* stil = QStyleFactory::create(sky ? QStringLiteral("Fusion") : navn);
    // An unknown name leaves the current style and palette as they were.
    if (!stil) return false;
    QApplication::setStyle(stil);
    if (sky) {
        QPalette p(QColor(0xE8, 0xF0, 0xF8));
        p.setColor(QPalette::Window, QColor(0xE8, 0xF0, 0xF8));
        p.setColor(QPalette::Highlight, QColor(0x4A, 0x90, 0xD9));
        QApplication::setPalette(p);
    } else {
        // Without this, leaving Sky for another style would keep the sky-blue palette.
        QApplication::setPalette(stil->standardPalette());
    }
    return true;
}
