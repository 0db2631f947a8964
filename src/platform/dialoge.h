#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// A wait the user may end (a long transfer): what is awaited, how much of it
// has come, and a Cancel button. Shown while the object lives.
class Warteanzeige
{
public:
    virtual ~Warteanzeige() = default;
    // `gesamt` is 0 while the size is not known.
    virtual void stand(qint64 erhalten, qint64 gesamt) = 0;
    // From now on the work goes to its end: the wait offers no Cancel any
    // more, and a click on the one it showed does nothing.
    virtual void abbrechenSperren() {}
};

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

    // The answer is one of the buttons shown. A question of only Ja and Nein
    // has no other way out: neither Escape nor closing its window answers it.
    virtual Antwort meldung(const QString& text, const QString& titel = QString(),
                            Knoepfe knoepfe = Knoepfe::Ok, Symbol symbol = Symbol::Keins) = 0;

    // An input box; no value when the user cancelled.
    virtual std::optional<QString> eingabe(const QString& text, const QString& titel,
                                           const QString& vorgabe = QString()) = 0;

    // An input box whose text is not shown (a password); no value when the
    // user cancelled. The base form is the plain input box, which a script
    // answers.
    virtual std::optional<QString> passwortEingabe(const QString& text, const QString& titel);

    virtual std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) = 0;
    virtual std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) = 0;
    virtual std::optional<QFont> schriftWaehlen(const QFont& vorgabe) = 0;

    // A wait showing `text`; its Cancel button calls `abbrechen`. The base
    // form shows nothing and is never cancelled.
    virtual std::unique_ptr<Warteanzeige> warten(const QString& text,
                                                 std::function<void()> abbrechen);

    // The printer dialog: sets up `drucker` for the chosen printer; false
    // when the user cancelled. The base form has no printer to offer.
    virtual bool druckerWaehlen(QPrinter& drucker);

    // A choice from a list (a scanner among the devices found): the index
    // chosen, none when cancelled. The base form offers nothing.
    virtual std::optional<int> auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                                       int vorgabe);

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
    std::optional<QString> passwortEingabe(const QString& text, const QString& titel) override;
    std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QFont> schriftWaehlen(const QFont& vorgabe) override;
    // A progress dialog that appears only when the wait lasts a moment.
    std::unique_ptr<Warteanzeige> warten(const QString& text,
                                         std::function<void()> abbrechen) override;
    bool druckerWaehlen(QPrinter& drucker) override;
    std::optional<int> auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                               int vorgabe) override;
};

// The error report the program has always shown: the error text, a line
// break, "Routine " and the name of the procedure that caught it.
void Fehler_melden(const QString& fehlertext, const QString& routine);
