#include "KvintCompo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Kvint"));
    auto* kvi = new TKvint(&main);
    main.setCentralWidget(kvi);
    main.resize(640, 480);
    main.show();
    return app.exec();
}
