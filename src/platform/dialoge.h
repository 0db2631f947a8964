#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every message box, question, input box and file, folder or font dialog of
// the program goes through this interface. The Qt implementation shows real
// dialogs; the tests install one that answers from a script.
class Dialoge
{
public:
    enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen, WiederholenAbbrechen };
    enum class Symbol { Keins, Information, Frage, Warnung, Fehler };
    enum class Antwort { Ok, Abbrechen, Ja, Nein, Wiederholen };

    struct Dateiauswahl
    {
        QString titel;
        QString filter;          // Qt filter string, e.g. "Texte (*.txt *.rtf)"
        QString verzeichnis;     // folder to start in
        QString dateiname;       // proposed name
        QString endung;          // default extension without dot
    };

    virtual ~Dialoge() = default;

    virtual Antwort meldung(const QString& text, const QString& titel = QString(),
                            Knoepfe knoepfe = Knoepfe::Ok, Symbol symbol = Symbol::Keins) = 0;

    // An input box; no value when the user cancelled.
    virtual std::optional<QString> eingabe(const QString& text, const QString& titel,
                                           const QString& vorgabe = QString()) = 0;

    virtual std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) = 0;
    virtual std::optional<QFont> schriftWaehlen(const QFont& vorgabe) = 0;

    // The one instance the program uses; main() installs the Qt one.
    static Dialoge& instanz();
    static void setzen(Dialoge* dialoge);   // does not take ownership

    // Window the Qt dialogs are parented to; may be null.
    static void setzeHauptfenster(QWidget* fenster);
    static QWidget* hauptfenster();
};

// Shows the dialogs with Qt widgets.
class QtDialoge : public Dialoge
{
public:
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe,
                    Symbol symbol) override;
    std::optional<QString> eingabe(const QString& text, const QString& titel,
                                   const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QFont> schriftWaehlen(const QFont& vorgabe) override;
};

// The error report the program has always shown: the error text, a line
// break, "Routine " and the name of the procedure that caught it.
void Fehler_melden(const QString& fehlertext, const QString& routine);
