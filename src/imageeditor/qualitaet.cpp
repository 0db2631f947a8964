/*
 * Asks for a JPEG quality in a modal dialog and keeps the accepted text for the next time. The
 * text box holds the value that counts; the spin box and the four preset labels write into it, and
 * its change handler enforces the lower limit while reading it applies the upper one. The static
 * call sets up the labels, runs the dialog and returns the number only if it was accepted.
 */
#include "imageeditor/qualitaet.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int Untergrenze = 5;
// The box's text outlives the dialog, for the next JPEG save of any window.
QString g_stufe = QStringLiteral("75");

} // namespace

qualitaet::qualitaet(QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("qualitaet"));
    setWindowTitle(tr("Kompression einstellen"));
    auto* gitter = new QGridLayout(this);
    bildformat = new QLabel(this);
    QFont gross = bildformat->font();
    gross.setPointSize(18);
    gross.setBold(true);
    bildformat->setFont(gross);
    ausschnitt = new QLabel(tr("Bildausschnitt"), this);
    // Blue while enabled; a disabled "Bildausschnitt" (the whole picture is
    // saved) keeps the style's grey, which a style sheet colour would hide.
    for (QLabel* blau : {bildformat, ausschnitt}) {
        QPalette farben = blau->palette();
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
            farben.setColor(gruppe, QPalette::WindowText, Qt::blue);
        blau->setPalette(farben);
    }
    auto* Label3 = new QLabel(tr("JPEG-Qualität:"), this);
    Stufe = new QLineEdit(this);
    Stufe->setAlignment(Qt::AlignRight);
    UpDown1 = new QSpinBox(this);
    UpDown1->setRange(Untergrenze, 100);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    Label10 = new QLabel(tr("Niedrig      50"), this);
    Label4 = new QLabel(tr("Standard   75"), this);
    Label9 = new QLabel(tr("Camera     96"), this);
    Label8 = new QLabel(tr("Beste      100"), this);
    speichern = new QPushButton(tr("&Speichern"), this);
    QFont fett = speichern->font();
    fett.setBold(true);
    speichern->setFont(fett);
    speichern->setDefault(true);

    gitter->addWidget(bildformat, 0, 0);
    gitter->addWidget(ausschnitt, 0, 1, 1, 2);
    gitter->addWidget(Label3, 1, 0);
    gitter->addWidget(Stufe, 1, 1);
    gitter->addWidget(UpDown1, 1, 2);
    int zeile = 0;
    for (QLabel* vorgabe : {Label10, Label4, Label9, Label8}) {
        vorgabe->setCursor(Qt::PointingHandCursor);
        vorgabe->installEventFilter(this);
        gitter->addWidget(vorgabe, zeile++, 3);
    }
    gitter->addWidget(speichern, 4, 0, 1, 4);

    // Both boxes are filled before the signals are connected, so neither handler runs on the
    // initial values. The spin box gets a number within its range even where the text is higher.
    Stufe->setText(g_stufe);
    UpDown1->setValue(std::clamp(wert(), Untergrenze, 100));
    connect(Stufe, &QLineEdit::textChanged, this, &qualitaet::Stufe_Change);
    // The text is rewritten only when its number differs, so a value that just came from setzen is
    // not written twice.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int w) {
        if (w != wert())
            Stufe->setText(QString::number(w));
    });
    connect(speichern, &QPushButton::clicked, this, &QDialog::accept);
}

// The upper limit applies here and not in the box: "250" stays visible but counts as 100.
int qualitaet::wert() const
{
    return std::min(Stufe->text().toInt(), 100);
}

// The text is set directly because the spin box does not follow typing: if it already stands at
// `w`, it sends no signal.
void qualitaet::setzen(int w)
{
    Stufe->setText(QString::number(w));
    UpDown1->setValue(w);
}

void qualitaet::Stufe_Change()
{
    bool zahl = false;
    const int w = Stufe->text().toInt(&zahl);
    // Empty text, letters and numbers too large for an int fail to convert and become 5, as does
    // "3". Setting the text calls this handler once more, and the 5 then passes.
    if (!zahl || w < Untergrenze)
        Stufe->setText(QString::number(Untergrenze));
}

bool qualitaet::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The event is only observed: it still goes on to the label afterwards.
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        if (objekt == Label10)
            setzen(50);
        else if (objekt == Label4)
            setzen(75);
        else if (objekt == Label9)
            setzen(96);
        else if (objekt == Label8)
            setzen(100);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

std::optional<int> qualitaet::fragen(QWidget* eltern, const QString& endung, bool auswahl)
{
    qualitaet dialog(eltern);
    dialog.bildformat->setText(endung);
    dialog.ausschnitt->setEnabled(auswahl);
    // The remembered text changes only after this check, so a cancelled save leaves the earlier
    // quality on offer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    g_stufe = dialog.Stufe->text();
    return dialog.wert();
}
