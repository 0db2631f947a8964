/*
 * Shows the program's dialogs with Qt and translates between its own buttons, symbols and answers
 * and those of QMessageBox. Callers go through Dialoge::instanz(); QtDialoge opens the dialog over
 * the main window and turns a cancelled one into an empty optional, false or Abbrechen. The bodies
 * of the base class serve implementations that do not override them. Meldungsbox closes the ways
 * out of a question that needs an answer, and Fortschrittsdialog shows a wait for as long as the
 * object lives.
 */
#include "platform/dialoge.h"

#include "platform/dienstplatz.h"
#include "platform/druckmodul.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QPointer>

#include <algorithm>

namespace {

using Platz = Dienstplatz<Dialoge, QtDialoge>;
// Turns null by itself when the window is destroyed, so a dialog opened afterwards simply has no
// parent.
QPointer<QWidget> g_hauptfenster;

QMessageBox::StandardButtons knoepfeVon(Dialoge::Knoepfe k)
{
    switch (k) {
    case Dialoge::Knoepfe::Ok: return QMessageBox::Ok;
    case Dialoge::Knoepfe::OkAbbrechen: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialoge::Knoepfe::JaNein: return QMessageBox::Yes | QMessageBox::No;
    case Dialoge::Knoepfe::JaNeinAbbrechen:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialoge::Knoepfe::WiederholenAbbrechen: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum; the box then still has a button to leave it by.
    return QMessageBox::Ok;
}

QMessageBox::Icon symbolVon(Dialoge::Symbol s)
{
    switch (s) {
    case Dialoge::Symbol::Keins: return QMessageBox::NoIcon;
    case Dialoge::Symbol::Information: return QMessageBox::Information;
    case Dialoge::Symbol::Frage: return QMessageBox::Question;
    case Dialoge::Symbol::Warnung: return QMessageBox::Warning;
    case Dialoge::Symbol::Fehler: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Takes the value that exec() returns. Whatever is not listed, Cancel included, counts as
// Abbrechen. A box with Ok as its single button gives Ok on Escape too, because Qt makes a lone
// button the escape button.
Dialoge::Antwort antwortVon(int knopf)
{
    switch (knopf) {
    case QMessageBox::Yes: return Dialoge::Antwort::Ja;
    case QMessageBox::No: return Dialoge::Antwort::Nein;
    case QMessageBox::Retry: return Dialoge::Antwort::Wiederholen;
    case QMessageBox::Ok: return Dialoge::Antwort::Ok;
    default: return Dialoge::Antwort::Abbrechen;
    }
}

// A question of only Ja and Nein is left by its answer alone, as on the
// system the program came from: Qt would let Escape and a close request
// (the title bar's button, Alt+F4) answer Nein unasked, and a display edit
// the user wanted kept would be dropped.
class Meldungsbox : public QMessageBox
{
public:
    Meldungsbox(Dialoge::Symbol symbol, const QString& titel, const QString& text, Dialoge::Knoepfe knoepfe,
                QWidget* parent)
        : QMessageBox(symbolVon(symbol), titel, text, knoepfeVon(knoepfe), parent)
        , m_nurDurchAntwort(knoepfe == Dialoge::Knoepfe::JaNein)
    {
        // Takes away only the title bar's button; a close request by other means still arrives and
        // is stopped in closeEvent().
        if (m_nurDurchAntwort)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void closeEvent(QCloseEvent* ereignis) override
    {
        if (ohneAntwort())
            ereignis->ignore();
        else
            QMessageBox::closeEvent(ereignis);
    }

    // Swallows just the Escape key; Enter and the buttons' shortcuts go on to Qt, so the question
    // can still be answered from the keyboard.
    void keyPressEvent(QKeyEvent* ereignis) override
    {
        if (ohneAntwort() && ereignis->matches(QKeySequence::Cancel))
            ereignis->accept();
        else
            QMessageBox::keyPressEvent(ereignis);
    }

    // Stops a rejection that arrives neither as a key nor as a close event.
    void reject() override
    {
        if (!ohneAntwort())
            QMessageBox::reject();
    }

private:
    // A click on Ja or Nein closes the box through the same requests.
    bool ohneAntwort() const { return m_nurDurchAntwort && !clickedButton(); }

    // True for Ja and Nein alone: the other sets have a Cancel button or a single Ok, so leaving
    // the box has a clear meaning there.
    bool m_nurDurchAntwort;
};

QString titelOderProgramm(const QString& titel)
{
    return titel.isEmpty() ? QStringLiteral("Lumora") : titel;
}

// Lets callers report progress without testing for null when nothing is shown.
struct OhneAnzeige : Warteanzeige
{
    void stand(qint64, qint64) override {}
};

// The dialog is never run with exec(): the work goes on in the caller, and the Cancel button
// responds only while events are being processed.
class Fortschrittsdialog : public Warteanzeige
{
public:
    static constexpr int kZeigenNachMs = 250;

    Fortschrittsdialog(const QString& text, std::function<void()> abbrechen)
        : m_dialog(new QProgressDialog(Dialoge::hauptfenster()))   // Qt's own Cancel button
    {
        m_dialog->setLabelText(text);
        // An empty range shows a busy bar, which stays until stand() learns the total.
        m_dialog->setRange(0, 0);
        m_dialog->setWindowTitle(QStringLiteral("Lumora"));
        // Up within half a second of the start, so a long command can be
        // cancelled from then on; a short one ends before it shows.
        m_dialog->setMinimumDuration(kZeigenNachMs);
        // Otherwise reaching 100 would reset and hide the dialog while the wait still lasts.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // The connection runs from the dialog to itself, which is why disconnecting the dialog
        // from itself, as done further down, is enough to silence `abbrechen`.
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog,
                         [abbrechen = std::move(abbrechen)] { abbrechen(); });
        // Setting the minimum starts Qt's clock for the delay, so the dialog appears even if
        // stand() is never called.
        m_dialog->setValue(0);
    }
    ~Fortschrittsdialog() override
    {
        // Going away is no Cancel: a dialog that is hidden on its way out
        // would report itself cancelled.
        if (m_dialog)
            m_dialog->disconnect(m_dialog);
        delete m_dialog.data();
    }

    void stand(qint64 erhalten, qint64 gesamt) override
    {
        if (!m_dialog)
            return;
        // The bar reads the share as a percentage, as the waiting frame's
        // label does: the same count, whatever unit the work counts in.
        if (gesamt > 0) {
            // The maximum goes first, because the bar refuses a value beyond its range.
            m_dialog->setMaximum(100);
            // Multiplies before dividing, as 300 / 1200 alone would be 0: 300 * 100 / 1200 gives
            // 25. The clamp keeps a count beyond the total at 100.
            m_dialog->setValue(static_cast<int>(std::clamp<qint64>(erhalten, 0, gesamt) * 100 / gesamt));
        } else {
            // With the total unknown, the bar goes back to busy, even if it showed a percentage
            // before.
            m_dialog->setMaximum(0);
            m_dialog->setValue(0);
        }
    }

    void abbrechenSperren() override
    {
        if (!m_dialog)
            return;
        // Neither the button nor Escape cancels or closes the box now.
        m_dialog->disconnect(m_dialog);
        if (auto* knopf = m_dialog->findChild<QPushButton*>())
            knopf->setEnabled(false);
    }

private:
    // The dialog is a child of the main window and may be destroyed with it before this object.
    // The pointer is then null, which the methods test for and which delete ignores.
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

bool Dialoge::druckerWaehlen(QPrinter&)
{
    return false;
}

bool QtDialoge::druckerWaehlen(QPrinter& drucker)
{
    // The printer came from the print module, which is loaded therefore.
    Druckmodul* modul = Druckmodul::laden();
    // A module that cannot be loaded looks to the caller like a cancelled dialog.
    return modul && modul->waehlen(drucker, hauptfenster());
}

std::optional<int> Dialoge::auswahl(const QString&, const QString&, const QStringList&, int)
{
    return std::nullopt;
}

std::optional<int> QtDialoge::auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                                      int vorgabe)
{
    bool ok = false;
    // A negative `vorgabe` preselects the first entry. The list is not editable, so the text
    // returned is one of the entries.
    const QString gewaehlt = QInputDialog::getItem(hauptfenster(), titelOderProgramm(titel), text, eintraege,
                                                   std::max(0, vorgabe), false, &ok);
    if (!ok)
        return std::nullopt;
    // The index is found by text, so entries need to differ: of two equal ones the first is
    // reported.
    return static_cast<int>(eintraege.indexOf(gewaehlt));
}

std::unique_ptr<Warteanzeige> Dialoge::warten(const QString&, std::function<void()>)
{
    return std::make_unique<OhneAnzeige>();
}

std::unique_ptr<Warteanzeige> QtDialoge::warten(const QString& text, std::function<void()> abbrechen)
{
    return std::make_unique<Fortschrittsdialog>(text, std::move(abbrechen));
}

Dialoge& Dialoge::instanz()
{
    return Platz::instanz();
}

void Dialoge::setzen(Dialoge* dialoge)
{
    Platz::setzen(dialoge);
}

void Dialoge::setzeHauptfenster(QWidget* fenster)
{
    g_hauptfenster = fenster;
}

QWidget* Dialoge::hauptfenster()
{
    return g_hauptfenster.data();
}

// exec() runs its own event loop, so timers and sockets keep working while the box is open, and
// code elsewhere may run before the answer is there.
Dialoge::Antwort QtDialoge::meldung(const QString& text, const QString& titel, Knoepfe knoepfe,
                                    Symbol symbol)
{
    Meldungsbox box(symbol, titelOderProgramm(titel), text, knoepfe, hauptfenster());
    return antwortVon(box.exec());
}

std::optional<QString> QtDialoge::eingabe(const QString& text, const QString& titel,
                                          const QString& vorgabe)
{
    bool ok = false;
    const QString wert = QInputDialog::getText(hauptfenster(), titelOderProgramm(titel), text,
                                               QLineEdit::Normal, vorgabe, &ok);
    // The flag tells Cancel from an empty text confirmed with Ok, which is returned as a valid
    // value.
    if (!ok)
        return std::nullopt;
    return wert;
}

std::optional<QString> Dialoge::passwortEingabe(const QString& text, const QString& titel)
{
    return eingabe(text, titel, QString());
}

std::optional<QString> QtDialoge::passwortEingabe(const QString& text, const QString& titel)
{
    bool ok = false;
    const QString wert = QInputDialog::getText(hauptfenster(), titelOderProgramm(titel), text,
                                               QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

std::optional<QString> QtDialoge::dateiOeffnen(const Dateiauswahl& a)
{
    // Folder /tmp and name a.txt give /tmp/a.txt, which opens the folder with that file
    // preselected.
    const QString start = a.dateiname.isEmpty() ? a.verzeichnis
                                                : a.verzeichnis + QLatin1Char('/') + a.dateiname;
    const QString pfad = QFileDialog::getOpenFileName(hauptfenster(), a.titel, start, a.filter);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

// Starts in the folder alone; a proposed file name is not used here.
std::optional<QStringList> QtDialoge::dateienOeffnen(const Dateiauswahl& a)
{
    const QStringList pfade =
        QFileDialog::getOpenFileNames(hauptfenster(), a.titel, a.verzeichnis, a.filter);
    if (pfade.isEmpty())
        return std::nullopt;
    return pfade;
}

std::optional<QString> QtDialoge::dateiSpeichern(const Dateiauswahl& a)
{
    // Built as an object because Qt's static save function takes no default suffix. With the
    // suffix txt, a typed "brief" comes back as "brief.txt".
    QFileDialog dlg(hauptfenster(), a.titel, a.verzeichnis, a.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(a.endung);
    if (!a.dateiname.isEmpty())
        dlg.selectFile(a.dateiname);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

std::optional<QString> QtDialoge::ordnerWaehlen(const QString& titel, const QString& start)
{
    const QString pfad = QFileDialog::getExistingDirectory(hauptfenster(), titel, start);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QFont> QtDialoge::schriftWaehlen(const QFont& vorgabe)
{
    bool ok = false;
    // On Cancel Qt returns the font it was given, so only the flag shows whether the user chose
    // one.
    const QFont schrift = QFontDialog::getFont(&ok, vorgabe, hauptfenster());
    if (!ok)
        return std::nullopt;
    return schrift;
}

// Text E and routine R give E, a line break and "Routine R". The remaining arguments are the
// defaults declared in Dialoge: a single Ok, no symbol and an empty title, for which QtDialoge
// puts in the program's name.
void Fehler_melden(const QString& fehlertext, const QString& routine)
{
    Dialoge::instanz().meldung(fehlertext + QLatin1Char('\n') + QStringLiteral("Routine ") + routine);
}
