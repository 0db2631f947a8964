#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Dateiname ändern": the user gives an album picture a new name. The dialog
// renames nothing; it hands back the old name, the new name and the choice.
class frmNeuName : public QDialog
{
    Q_OBJECT

public:
    enum class Wahl {
        DateiUndAlbum,   // "&Datei && Album" (Enter)
        NurAlbum,        // "&nur im Album"
        Abbrechen        // "&Abbrechen" (Escape)
    };
    // The two boxes as the choice leaves them: "&nur im Album" puts the new
    // name into both, "&Abbrechen" the old one.
    struct Ergebnis
    {
        QString altname;
        QString neuname;
        Wahl wahl = Wahl::Abbrechen;
    };

    // Shows the dialog modally with `titel`, in the warning state (the label
    // of the new name in light red) after a rejected name, with the old name
    // and the proposal for the new one.
    static Ergebnis fragen(QWidget* eltern, const QString& titel, bool warnung, const QString& alt,
                           const QString& vorschlag);

    explicit frmNeuName(QWidget* eltern = nullptr);

    QLabel* Label2 = nullptr;
    QLineEdit* altname = nullptr;
    QLineEdit* neuname = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* abbruch = nullptr;

    Ergebnis ergebnis() const { return m_ergebnis; }

    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void beenden(Wahl wahl);

    Ergebnis m_ergebnis;
};
