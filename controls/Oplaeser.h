// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

// Says a short text through a screen reader. Qt 6.4 has no announcement event, and a reader
// speaks a name change only of what has the focus; a notification, though, is spoken when it is
// shown. So this is an invisible notification that is shown anew for each text. The texts of one
// event-loop turn are said as one, so the last does not cut off the first.
// The text stands in the notification's one label, not in its name: a braille display shows a
// notification's showing labels and leaves out one whose text the name already holds.
class TOplaeser : public QWidget {
public:
    explicit TOplaeser(QWidget* parent);
    void Sig(const QString& tekst);
    // Says what waits at once, before what comes next (a window that opens).
    void Udsig();
    // What was said last: the text of the notification's label.
    const QString& Sagt() const { return sagt_; }
    // About how long a reader still speaks what was said and what waits to be said, in ms. A
    // reader queues notifications, so they add up.
    int Rest() const;
    // About how long a reader takes to say a text.
    static int Varighed(const QString& tekst);

private:
    QDeadlineTimer taleSlut_{0};
    QStringList venter_;
    QString sagt_;
    QLabel* linje_;
};
