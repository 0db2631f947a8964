#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The note dialog "Bildbeschreibung eingeben": asks for one line of text
// to write into a picture and what to do with it. Its line box keeps its
// text from one use to the next; closing the dialog by its close box forgets
// it.
class frmID : public QDialog
{
    Q_OBJECT

public:
    enum class Wahl {
        Anfuegen,    // "&Zeile anfügen": a new band with the line
        Ersetzen,    // "&Text ersetzen": the line into the last band
        Loeschen,    // "Zeile &löschen": the last band removed
        Abbrechen,   // "&Abbrechen": nothing drawn
        Geschlossen  // the close box: nothing drawn, the line forgotten
    };
    struct Notiz
    {
        Wahl wahl = Wahl::Geschlossen;
        QString zeile;
    };

    // Shows the dialog modally over `eltern` and gives what was chosen.
    static Notiz abfragen(QWidget* eltern);
    // The line the box keeps for its next opening, as a name for a picture
    // without a file; empty after "Zeile &löschen".
    static QString Zeile();

    explicit frmID(QWidget* eltern = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Datum"
    QPushButton* Command2 = nullptr;   // "Uhrzeit"
    QPushButton* Command4 = nullptr;   // "&Zeile anfügen"
    QPushButton* Command5 = nullptr;   // "&Text ersetzen"
    QPushButton* Command6 = nullptr;   // "&Abbrechen"
    QPushButton* Command7 = nullptr;   // "Zeile &löschen"

    Notiz ergebnis() const { return m_ergebnis; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void beenden(Wahl wahl);

    Notiz m_ergebnis;
};
