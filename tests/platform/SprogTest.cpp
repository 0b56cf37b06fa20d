// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

// IndlaesDansk installs Qt's Danish translation on the application, which needs qApp to exist. The
// test removes and deletes the translator again so that later tests see the default texts.
TEST(Sprog, QtsOwnTextsAreDanish) {
    QTranslator* dansk = IndlaesDansk(*qApp);
    ASSERT_NE(dansk, nullptr) << "qtbase_da from qt6-translations-l10n";
    QDialogButtonBox knapper(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(knapper.button(QDialogButtonBox::Cancel)->text(), "Annuller");
    EXPECT_EQ(knapper.button(QDialogButtonBox::Open)->text(), QString::fromUtf8("Åbn"));
    QCoreApplication::removeTranslator(dansk);
    delete dansk;
}
