// SPDX-License-Identifier: GPL-3.0-or-later
#include "DanskFilListe.h"
#include "BilForm.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>
#include <string>

// Whatever the system's language (the tests run in the C locale, whose words are English), the
// picture dialog's list names types, sizes and dates in Danish, and sorts sizes as numbers.
TEST(DanskFilListe, TypesSizesAndDatesAreDanish) {
    QTemporaryDir mappe;
    ASSERT_TRUE(QDir(mappe.path()).mkdir("Ferie"));
    const auto fil = [&](const char* navn, int bytes) {
        QFile f(mappe.path() + "/" + navn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    fil("tom.jpg", 0);
    fil("stor.bmp", 3000);
    fil("lille.ico", 20);

    QFileDialog d(nullptr, QStringLiteral("Hent billede"), mappe.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    TDanskFilListe::Brug(d);
    d.setViewMode(QFileDialog::Detail);
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(liste);
    QAbstractItemModel* model = liste->model();
    ASSERT_TRUE(dynamic_cast<TDanskFilListe*>(model));
    // The model lists the folder on a thread of its own, and the view's root may be set again
    // when the listing arrives: ask for it anew each time.
    QModelIndex rod;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rod = liste->rootIndex();
            if (model->canFetchMore(rod)) model->fetchMore(rod);
            return model->rowCount(rod) == 4;
        },
        20000))
        << model->rowCount(rod);
    QMap<QString, QStringList> raekker;
    for (int r = 0; r < 4; ++r) {
        QStringList celler;
        for (int c = 1; c <= 3; ++c) celler << model->index(r, c, rod).data().toString();
        raekker[model->index(r, 0, rod).data().toString()] = celler;
    }
    EXPECT_EQ(raekker["Ferie"].at(1), "Mappe");
    EXPECT_EQ(raekker["tom.jpg"].at(0), "0 byte");
    EXPECT_EQ(raekker["tom.jpg"].at(1), "JPEG-billede");
    EXPECT_EQ(raekker["stor.bmp"].at(0), "2,9 kB");
    EXPECT_EQ(raekker["stor.bmp"].at(1), "BMP-billede");
    EXPECT_EQ(raekker["lille.ico"].at(1), "Ikon");
    const QDateTime nu = QFileInfo(mappe.path() + "/tom.jpg").lastModified();
    EXPECT_EQ(raekker["tom.jpg"].at(2),
              QLocale(QLocale::Danish, QLocale::Denmark).toString(nu, QLocale::ShortFormat));
    EXPECT_TRUE(raekker["tom.jpg"].at(2).contains(nu.toString("dd.MM.yyyy")))
        << raekker["tom.jpg"].at(2).toStdString();

    // by size: the folder first, then 0, 20 and 3000 bytes
    model->sort(1, Qt::AscendingOrder);
    QStringList orden;
    for (int r = 0; r < 4; ++r) orden << model->index(r, 0, rod).data().toString();
    EXPECT_EQ(orden, QStringList({"Ferie", "tom.jpg", "lille.ico", "stor.bmp"}));
}

namespace {

// Names and their types.
using TTyper = std::map<std::string, std::string>;

// The names of a dialog's list and their types, once it shows `antal` rows.
TTyper Typer(QFileDialog& d, int antal) {
    TTyper typer;
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    EXPECT_TRUE(liste);
    if (!liste) return typer;
    QAbstractItemModel* model = liste->model();
    QModelIndex rod;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            rod = liste->rootIndex();
            if (model->canFetchMore(rod)) model->fetchMore(rod);
            return model->rowCount(rod) == antal;
        },
        20000))
        << model->rowCount(rod);
    for (int r = 0; r < model->rowCount(rod); ++r)
        typer[model->index(r, 0, rod).data().toString().toStdString()] =
            model->index(r, 2, rod).data().toString().toStdString();
    return typer;
}

} // namespace

// The picture chooser lists a file of each kind the editor reads under any of its names and in
// any case, with its Danish type, and nothing else; the filter of one kind lists that kind alone.
TEST(DanskFilListe, ThePictureChooserListsEveryNameOfTheKindsRead) {
    QTemporaryDir mappe;
    for (const char* navn : {"FOTO.JPG", "ferie.jpeg", "gammel.JPE", "web.jfif", "skærm.PNG",
                             "tegning.bmp", "lille.ico", "noter.txt", "film.mp4", "foto.tiff"}) {
        QFile f(mappe.path() + "/" + QString::fromUtf8(navn));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << navn;
    }
    QFileDialog d(nullptr, QStringLiteral("Hent billede"), mappe.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    TDanskFilListe::Brug(d);
    d.setViewMode(QFileDialog::Detail);
    const QStringList filtre = BilledFiltre();
    d.setNameFilters(filtre);
    const std::string jpeg = "JPEG-billede";
    EXPECT_EQ(Typer(d, 7), (TTyper{{"FOTO.JPG", jpeg},
                                   {"ferie.jpeg", jpeg},
                                   {"gammel.JPE", jpeg},
                                   {"web.jfif", jpeg},
                                   {"skærm.PNG", "PNG-billede"},
                                   {"tegning.bmp", "BMP-billede"},
                                   {"lille.ico", "Ikon"}}));

    ASSERT_EQ(filtre.size(), 5);
    ASSERT_TRUE(filtre[1].startsWith("JPEG")) << filtre[1].toStdString();
    d.selectNameFilter(filtre[1]);
    EXPECT_EQ(
        Typer(d, 4),
        (TTyper{
            {"FOTO.JPG", jpeg}, {"ferie.jpeg", jpeg}, {"gammel.JPE", jpeg}, {"web.jfif", jpeg}}));
    ASSERT_TRUE(filtre[2].startsWith("PNG")) << filtre[2].toStdString();
    d.selectNameFilter(filtre[2]);
    EXPECT_EQ(Typer(d, 1), (TTyper{{"skærm.PNG", "PNG-billede"}}));
}
