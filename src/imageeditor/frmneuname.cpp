/*
 * Builds a small modal dialog with the old name read-only above an editable new one, and turns the
 * way it is left into a result. The three buttons and Escape all end in one method, which adjusts
 * the boxes, stores the result and closes the dialog. The static call fills the boxes, runs the
 * dialog and returns that stored result, so the dialog's own return code is not used.
 */
#include "imageeditor/frmneuname.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmNeuName::frmNeuName(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNeuName"));
    setWindowTitle(tr("Dateiname ändern"));
    auto* gitter = new QGridLayout(this);
    auto* Label1 = new QLabel(tr("Alter Name:"), this);
    Label2 = new QLabel(tr("Neuer Name:"), this);
    QFont fett = Label1->font();
    fett.setBold(true);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(fett);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    altname = new QLineEdit(this);
    altname->setReadOnly(true);
    // A double click on the old name is caught by the filter, which copies it into the new name as
    // a starting point.
    altname->installEventFilter(this);
    neuname = new QLineEdit(this);
    neuname->setFont(fett);
    neuname->setStyleSheet(QStringLiteral("color: red"));
    ok = new QPushButton(tr("&Datei && Album"), this);
    Command1 = new QPushButton(tr("&nur im Album"), this);
    abbruch = new QPushButton(tr("&Abbrechen"), this);
    ok->setDefault(true);
    gitter->addWidget(Label1, 0, 0);
    gitter->addWidget(altname, 0, 1);
    gitter->addWidget(Label2, 1, 0);
    gitter->addWidget(neuname, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {ok, Command1, abbruch})
        knoepfe->addWidget(k);
    gitter->addLayout(knoepfe, 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { beenden(Wahl::DateiUndAlbum); });
    connect(Command1, &QPushButton::clicked, this, [this] { beenden(Wahl::NurAlbum); });
    connect(abbruch, &QPushButton::clicked, this, [this] { beenden(Wahl::Abbrechen); });
}

// The boxes are adjusted before they are read into the result. With "a.jpg" and "b.jpg",
// DateiUndAlbum gives a/b, NurAlbum b/b and Abbrechen a/a. Cancelling also closes through
// accept(), since reject() leads back here.
void frmNeuName::beenden(Wahl wahl)
{
    if (wahl == Wahl::NurAlbum)
        altname->setText(neuname->text());
    else if (wahl == Wahl::Abbrechen)
        neuname->setText(altname->text());
    m_ergebnis = {altname->text(), neuname->text(), wahl};
    accept();
}

void frmNeuName::reject()
{
    beenden(Wahl::Abbrechen);
}

void frmNeuName::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    neuname->setFocus();
}

bool frmNeuName::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == altname && ereignis->type() == QEvent::MouseButtonDblClick) {
        neuname->setText(altname->text());
        neuname->setCursorPosition(0);
        neuname->setFocus();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// The new name is handed back as typed; an empty or unchanged one is not held back here.
frmNeuName::Ergebnis frmNeuName::fragen(QWidget* eltern, const QString& titel, bool warnung, const QString& alt,
                                        const QString& vorschlag)
{
    frmNeuName dialog(eltern);
    dialog.setWindowTitle(titel);
    if (warnung)
        dialog.Label2->setStyleSheet(QStringLiteral("color: #ff0000"));
    dialog.altname->setText(alt);
    dialog.neuname->setText(vorschlag);
    dialog.exec();
    return dialog.ergebnis();
}
