#include "imageeditor/frmid.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The two boxes of the dialog, which outlive each use: the line, and what
// the last closing button left for the next opening.
QString g_text1;
QString g_text2;
// The last closing button deleted a line: its text names no picture.
bool g_geloescht = false;

} // namespace

frmID::frmID(QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmID"));
    setWindowTitle(tr("Bildbeschreibung eingeben"));
    auto* gitter = new QGridLayout(this);
    auto* Label1 = new QLabel(tr("Text:"), this);
    Command1 = new QPushButton(tr("Datum"), this);
    Command2 = new QPushButton(tr("Uhrzeit"), this);
    Text1 = new QLineEdit(this);
    Command7 = new QPushButton(tr("Zeile &löschen"), this);
    Command4 = new QPushButton(tr("&Zeile anfügen"), this);
    Command5 = new QPushButton(tr("&Text ersetzen"), this);
    Command6 = new QPushButton(tr("&Abbrechen"), this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Label1);
    oben->addStretch(1);
    oben->addWidget(Command1);
    oben->addWidget(Command2);
    auto* unten = new QHBoxLayout;
    for (QPushButton* k : {Command7, Command4, Command5, Command6})
        unten->addWidget(k);
    gitter->addLayout(oben, 0, 0);
    gitter->addWidget(Text1, 1, 0);
    gitter->addLayout(unten, 2, 0);
    // No button answers Enter.
    for (QPushButton* k : {Command1, Command2, Command4, Command5, Command6, Command7}) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this,
            [this] { Text1->setText(Text1->text() + QDate::currentDate().toString(QStringLiteral(" dd.MM.yyyy"))); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { Text1->setText(Text1->text() + QTime::currentTime().toString(QStringLiteral(" HH:mm:ss"))); });
    connect(Command4, &QPushButton::clicked, this, [this] { beenden(Wahl::Anfuegen); });
    connect(Command5, &QPushButton::clicked, this, [this] { beenden(Wahl::Ersetzen); });
    connect(Command6, &QPushButton::clicked, this, [this] { beenden(Wahl::Abbrechen); });
    connect(Command7, &QPushButton::clicked, this, [this] { beenden(Wahl::Loeschen); });

    // The opening: an empty line box takes what the last closing left. The
    // user types the line at once: the box has the focus, not the first
    // button, which a blank typed would press.
    Text1->setText(g_text1.isEmpty() ? g_text2 : g_text1);
    Text1->setFocus();
}

void frmID::beenden(Wahl wahl)
{
    const QString zeile = Text1->text();
    switch (wahl) {
    case Wahl::Anfuegen: g_text2 = zeile; break;
    case Wahl::Ersetzen:
    case Wahl::Loeschen: g_text2.clear(); break;
    case Wahl::Abbrechen:
        g_text2 = zeile;
        Text1->clear();
        break;
    case Wahl::Geschlossen: break;
    }
    g_text1 = Text1->text();
    g_geloescht = wahl == Wahl::Loeschen;
    m_ergebnis = {wahl, Text1->text()};
    accept();
}

void frmID::keyPressEvent(QKeyEvent* ereignis)
{
    // Neither Escape nor Enter closes the dialog.
    switch (ereignis->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: ereignis->accept(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

frmID::Notiz frmID::abfragen(QWidget* eltern)
{
    frmID dialog(eltern);
    dialog.exec();
    if (dialog.result() != QDialog::Accepted) {
        // The close box throws the dialog and its boxes away.
        g_text1.clear();
        g_text2.clear();
        g_geloescht = false;
        return {};
    }
    return dialog.ergebnis();
}

QString frmID::Zeile()
{
    // The name is taken trimmed, and the box keeps it so.
    g_text1 = g_text1.trimmed();
    return g_geloescht ? QString() : g_text1;
}
