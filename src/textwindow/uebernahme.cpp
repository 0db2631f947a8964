#include "textwindow/uebernahme.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/abbildungsabgleich.h"
#include "textwindow/ansichtssteuerung.h"
#include "textwindow/anzeige.h"
#include "textwindow/speicherform.h"
#include "textwindow/textrahmen.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace {

// The wordings keep the frame window's context, where they have always been.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmMDI)
};

Ladeziel* fensterVon(int index)
{
    return dynamic_cast<Ladeziel*>(Textfenster(index));
}

// A line without the CR of its line end.
QStringView rumpf(QStringView zeile)
{
    return zeile.endsWith(u'\r') ? zeile.chopped(1) : zeile;
}

// The form in which display and raw lines are compared: figure references
// come back from the display with their names in upper case.
QString vergleichsform(QStringView zeile)
{
    QString form = zeile.toString();
    bool verweis = false;
    for (QChar& c : form) {
        if (c == u'[')
            verweis = true;
        else if (c == u']')
            verweis = false;
        else if (verweis)
            c = c.toUpper();
    }
    return form;
}

// The display line without the blank the formatter set at its end.
QStringView ohneZeilenendblank(QStringView angezeigt, QStringView roh)
{
    return angezeigt.endsWith(u' ') && !roh.endsWith(u' ') ? angezeigt.chopped(1) : angezeigt;
}

bool unveraendert(QStringView angezeigt, QStringView roh)
{
    return angezeigt.endsWith(u'\r') == roh.endsWith(u'\r')
           && vergleichsform(ohneZeilenendblank(rumpf(angezeigt), rumpf(roh))) == vergleichsform(rumpf(roh));
}

// The raw line with the user's edit of its display line: the edit is what
// lies between the longest common start and end of both.
QString zeileUebernehmen(QStringView angezeigt, QStringView roh)
{
    const QStringView ende = angezeigt.endsWith(u'\r') ? QStringView(u"\r") : QStringView();
    roh = rumpf(roh);
    angezeigt = ohneZeilenendblank(rumpf(angezeigt), roh);
    const QString a = vergleichsform(angezeigt);
    const QString r = vergleichsform(roh);
    qsizetype vorne = 0;
    while (vorne < a.size() && vorne < r.size() && a[vorne] == r[vorne])
        ++vorne;
    qsizetype hinten = 0;
    while (hinten < a.size() - vorne && hinten < r.size() - vorne
           && a[a.size() - 1 - hinten] == r[r.size() - 1 - hinten])
        ++hinten;
    QString zeile = roh.left(vorne).toString();
    zeile += angezeigt.mid(vorne, a.size() - vorne - hinten);
    zeile += roh.right(hinten);
    zeile += ende;
    return zeile;
}

// The display after its edits went into the raw text. When the raw text now
// names its figures otherwise (a reference typed or changed), the display is
// built anew from it, so its numbers and the album follow the raw text;
// otherwise it is formatted as it stands.
void anzeigenNachUebernahme(Ladeziel& fenster, int index, int schreibmarke)
{
    auto* ansicht = dynamic_cast<Ansichtsfenster*>(&fenster);
    const QPointer<QObject> bleibt(fenster.fenster());
    if (!ansicht || index != Aktueller_Text() || !Abbildungen_abgleichen(fenster)) {
        if (bleibt)
            anzeigen(index, schreibmarke);
        return;
    }
    if (!bleibt)
        return;
    Ansichtssteuerung(*ansicht).neuAufbauen();
    if (!bleibt)
        return;
    RichBox& box = fenster.anzeige();
    box.setSelStart(std::clamp(schreibmarke, 0, box.length()));
}

// The part of the raw text `roh` that the display of `fenster` stands for,
// or none (no couplet shown yet in the couplet view).
std::optional<QString> rohteilDerAnzeige(Ladeziel& fenster, const Textfenster_Eintrag& e, const QString& roh)
{
    if (fenster.fliesstext())
        return roh;
    if (e.Ausschnitt_Beginn < 1)
        return std::nullopt;
    return roh.mid(e.Ausschnitt_Beginn - 1, std::max(e.Ausschnitt_Laenge, 0));
}

// The display's text with its figure references in stored form, the
// window's figure list filled from the album as far as that needs.
QString gespeicherteAnzeige(Ladeziel& fenster, QStringList& abba, const Textfenster_Eintrag& e)
{
    return Speicherform(fenster.anzeige().text(), abba, e.Albumnummer, Albumtabelle::programm());
}

} // namespace

QString Rohteil_aus_Anzeige(const QString& gespeichert, const QString& rohteil)
{
    const QList<QStringView> anzeige = QStringView(gespeichert).split(u'\n');
    const QList<QStringView> roh = QStringView(rohteil).split(u'\n');
    // The lines left as they were, from the top and from the bottom.
    qsizetype oben = 0;
    while (oben < anzeige.size() && oben < roh.size() && unveraendert(anzeige[oben], roh[oben]))
        ++oben;
    qsizetype unten = 0;
    while (unten < anzeige.size() - oben && unten < roh.size() - oben
           && unveraendert(anzeige[anzeige.size() - 1 - unten], roh[roh.size() - 1 - unten]))
        ++unten;
    const bool gleichViele = anzeige.size() == roh.size();
    QStringList zeilen;
    for (qsizetype i = 0; i < anzeige.size(); ++i) {
        const qsizetype r = i + roh.size() - anzeige.size();   // the raw line of a line below the edits
        if (i < oben)
            zeilen << roh[i].toString();
        else if (i >= anzeige.size() - unten)
            zeilen << roh[r].toString();
        else if (gleichViele)
            zeilen << zeileUebernehmen(anzeige[i], roh[i]);
        else
            zeilen << anzeige[i].toString();
    }
    return zeilen.join(u'\n');
}

QString Rohtext_mit_Anzeige(const QString& rohtext, const QString& gespeichert, bool fliesstext,
                            int beginn, int laenge)
{
    if (fliesstext)
        return gespeichert;
    if (beginn < 1)
        return rohtext;
    return rohtext.left(beginn - 1) + gespeichert + rohtext.mid(beginn - 1 + std::max(laenge, 0));
}

void Sichern(int index)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    // A display without edits stays out of the raw text: the formatter's
    // blanks and the stored names' upper case are no change of the text.
    const bool offen = e.Fixieren_offen;
    if (offen) {
        e.Geaendert = true;
        Textrahmen* rahmen = Textrahmen::programm();
        if (rahmen && rahmen->seitenknopfFarbe() == Seitenknopf_gruen())
            rahmen->seitenknopfFaerben(Seitenknopf_gelb());
    }
    e.Aenderungszeit = QDateTime::currentDateTime();
    const bool zeigtAnzeige = offen && fenster->wechselTag() == Edition::aktuell().ansichtRohtext;
    const QString roh = zeigtAnzeige ? fenster->rohtext().text() : QString();
    const std::optional<QString> rohteil = zeigtAnzeige ? rohteilDerAnzeige(*fenster, e, roh) : std::nullopt;
    if (rohteil) {
        const QString gespeichert =
            Rohteil_aus_Anzeige(gespeicherteAnzeige(*fenster, fenster->abbildungsliste(), e), *rohteil);
        fenster->rohtext().setText(Rohtext_mit_Anzeige(roh, gespeichert, fenster->fliesstext(),
                                                       e.Ausschnitt_Beginn, e.Ausschnitt_Laenge));
        e.Ausschnitt_Laenge = static_cast<int>(gespeichert.size());
    }
    e.Fixieren_offen = false;
    fenster->setzeEditFarbe(QColor());
    fenster->setzeSichernFarbe(e.Geaendert ? Farben::offeneArbeit() : QColor());
}

bool Edit_Click0(int index, bool ohne_Anzeige)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return false;
    const QPointer<QObject> bleibt(fenster->fenster());
    fenster->fokusAufAnzeige();
    QCoreApplication::processEvents();
    if (bleibt.isNull() || fensterVon(index) != fenster)
        return false;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    if (Hat_Durchgestrichenes(fenster->anzeige())) {
        Dialoge::instanz().meldung(Durchgestrichen_Meldung());
        e.Geaendert = true;
        fenster->setzeSichernFarbe(Farben::offeneArbeit());
        return false;
    }
    try {
        const int schreibmarke = fenster->anzeige().selStart();
        Sichern(index);
        if (!ohne_Anzeige)
            anzeigenNachUebernahme(*fenster, index, schreibmarke);
    } catch (const RichBoxFehler& fehler) {
        Dialoge::instanz().meldung(fehler.text() + Text::tr(" Buch konnte nicht gesichert werden"),
                                   QStringLiteral("Sub Edit_Click0"));
        return false;
    }
    return true;
}

void test_edit(int index)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster || Aktueller_Text() < 1)
        return;
    Textfenster_Eintrag& e = Texttabelle::programm()[index];
    if (!e.Fixieren_offen)
        return;
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Sollen die Änderungen in %1 in den Rohtext übertragen werden").arg(e.Dateiname),
        Text::tr("Trennungspunkt wechseln"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Fehler);
    if (antwort == Dialoge::Antwort::Ja) {
        Edit_Click0(index, false);
        return;
    }
    e.Fixieren_offen = false;
    fenster->setzeEditFarbe(QColor());
}

void anzeigen(int index, int schreibmarke)
{
    Ladeziel* fenster = fensterVon(index);
    if (!fenster)
        return;
    const QPointer<QObject> bleibt(fenster->fenster());
    if (index == Aktueller_Text())
        Formatieren(*fenster, QString());
    if (bleibt.isNull())
        return;
    RichBox& box = fenster->anzeige();
    box.setSelStart(std::clamp(schreibmarke, 0, box.length()));
}

bool Anzeige_bearbeitet(int index, const std::function<bool()>& weiter)
{
    Ladeziel* fenster = fensterVon(index);
    // With the raw text on view the author edits that, not the display.
    if (!fenster || fenster->wechselTag() != Edition::aktuell().ansichtRohtext)
        return false;
    const Textfenster_Eintrag& e = Texttabelle::programm()[index];
    const QString roh = fenster->rohtext().text();
    const std::optional<QString> rohteil = rohteilDerAnzeige(*fenster, e, roh);
    if (!rohteil)
        return true;
    // The check names no figure anew: the list stays as it is.
    QStringList abba = fenster->abbildungsliste();
    const QString gespeichert = gespeicherteAnzeige(*fenster, abba, e);
    const QList<QStringView> anzeige = QStringView(gespeichert).split(u'\n');
    const QList<QStringView> zeilen = QStringView(*rohteil).split(u'\n');
    if (anzeige.size() != zeilen.size())
        return true;
    // Asked every so many lines compared.
    constexpr qsizetype kZeilenJeFrage = 1024;
    for (qsizetype i = 0; i < anzeige.size(); ++i) {
        if (!unveraendert(anzeige[i], zeilen[i]))
            return true;
        if (weiter && i % kZeilenJeFrage == kZeilenJeFrage - 1 && !weiter())
            return true;
    }
    return false;
}
