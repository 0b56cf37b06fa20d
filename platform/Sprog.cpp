// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* IndlaesDansk(QCoreApplication& app) {
    auto* t = new QTranslator(&app);
    // The translator is a child of app, so deleting it on failure avoids keeping an unused object
    // until app goes. Qt's installed translations folder is searched.
    if (!t->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}
