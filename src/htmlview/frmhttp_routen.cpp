// The view's side of link routing and of what loaded pages report: the
// decision is made in the browser's callback, the action afterwards.
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "htmlview/modusregeln.h"
#include "htmlview/verweisrouten.h"
#include "editions/edition.h"
#include "platform/browser.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/programmstart.h"
#include "settings/dateiliste.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTimer>

namespace {

// Collected anew for each decision, because the mode methods change Gruppenverzeichnis while the
// view lives. A missing server list becomes an empty string.
Routenkontext programmkontext()
{
    const Cachekontext c = Cachekontext::programm();
    Routenkontext k;
    k.gruppenverzeichnis = c.gruppenverzeichnis;
    k.webpfad = c.webpfad;
    k.lanGruppenbasis = c.lanGruppenbasis;
    k.cache = c.cache;
    k.stammverzeichnis = c.stammverzeichnis;
    k.kurzform = Aktueller_Gruppeneintrag().Kurzform;
    k.englisch = c.englisch;
    k.serverliste = Serverliste::vorhanden(c.gruppenverzeichnis).value_or(QString());
    k.dateiDa = [](const QString& pfad) {
        const auto echt = Pfad::aufloesen(pfad);
        return echt && QFileInfo(*echt).isFile();
    };
    return k;
}

// A name the companion program may be asked for: letters, blanks, "-" and
// "." only, as a taxon's name is written.
bool schlichterTaxonname(const QString& name)
{
    // The empty test must come first, since front() needs at least one character. "Poa annua"
    // passes; "Poa 2" fails at the digit, and a name of 101 characters fails on its length.
    if (name.isEmpty() || name.size() > 100 || !name.front().isLetter())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetter() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

bool sonderseite(const QUrl& adresse)
{
    const QString text = adresse.toString();
    return text == QLatin1String("about:blank") || adresse.scheme() == QLatin1String("chrome-error")
           || text.contains(QLatin1String("shdoclc.dll/dnserror.htm"));
}

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Verweisrouten)
};

void nichtVorhanden()
{
    Dialoge::instanz().meldung(Text::tr("Die Datei ist nicht vorhanden"), Text::tr("Datei laden"));
}

} // namespace

// Answers the engine at once: true lets it load the address itself, false stops it and leaves the
// work to routeAusfuehren, which runs from the event loop. Sprungmarke is set before the answer,
// so a stopped link changes it too. In the main frame an empty mark also clears the previous lead.
bool frmHTTP::navigationPruefen(const QUrl& adresse, bool hauptrahmen)
{
    const Route route = Verweis_routen(adresse.toString(), programmkontext());
    // A frameset loads its parts without anchor; only a part that names a
    // lead changes the lead of the page.
    if (route.sprungmarke && (hauptrahmen || !route.sprungmarke->isEmpty()))
        Ansichtszustand.Sprungmarke = *route.sprungmarke;
    if (route.annehmen())
        return true;
    // The engine waits for the answer: what the link leads to happens after it.
    QTimer::singleShot(0, this, [this, route] { routeAusfuehren(route); });
    return false;
}

// Blank and error pages are passed over, so the lead of the last real page survives them.
void frmHTTP::sprungmarkeNachfuehren(const QUrl& adresse)
{
    if (adresse.isEmpty() || sonderseite(adresse))
        return;
    Ansichtszustand.Sprungmarke = Sprungmarke_aus(adresse.toString());
}

void frmHTTP::routeAusfuehren(const Route& route)
{
    switch (route.art) {
    case Route::Art::Laden:
        return;
    case Route::Art::Umleiten:
        // If the target cannot be resolved on disk, it is handed to the browser as given.
        if (Browser* b = browser())
            b->laden(QUrl::fromLocalFile(Pfad::aufloesen(route.ziel).value_or(route.ziel)));
        return;
    case Route::Art::ServerSeite:
        serverseiteZeigen(route.ziel);
        return;
    case Route::Art::TextOeffnen:
        textOeffnen(route);
        return;
    case Route::Art::TextFehlt:
        Dialoge::instanz().meldung(Text::tr("Datei für ") + route.stamm + QStringLiteral("\n\n")
                                   + Text::tr("nicht gefunden"));
        return;
    case Route::Art::ScanOeffnen:
        scanOeffnen(route.ziel);
        return;
    }
}

void frmHTTP::serverseiteZeigen(const QString& adresse)
{
    // The history keeps one address per folder.
    const auto tail = [](const QString& eintrag) {
        // A slash takes precedence over a backslash: "/ab/texte/x.htm" gives "/x.htm". An entry
        // with neither is compared whole.
        const qsizetype trenner = eintrag.contains(QLatin1Char('/')) ? eintrag.lastIndexOf(QLatin1Char('/'))
                                                                      : eintrag.lastIndexOf(QLatin1Char('\\'));
        return trenner < 0 ? eintrag : eintrag.mid(trenner);
    };
    bool vorhanden = false;
    for (int i = m_combo->count() - 1; i >= 0 && !vorhanden; --i)
        vorhanden = adresse.toUpper().contains(tail(m_combo->itemText(i)).toUpper());
    if (!vorhanden)
        m_combo->addItem(adresse);
    // Only the box shows the lowercased form. The file list and the browser get the address as
    // given, because paths on a server may depend on case.
    m_combo->setEditText(Klein_bis_zum_Anker(adresse));
    Dateiliste_eintragen(adresse, QStringLiteral("Text Files"));
    if (Browser* b = browser())
        b->laden(QUrl(adresse));
}

// Shows a text that is already open before doing anything else. For a server file that question is
// put with its place in the cache, so an open copy is not fetched again.
void frmHTTP::textOeffnen(const Route& route)
{
    const QPointer<frmHTTP> selbst(this);
    QString pfad = route.ziel;
    if (route.vomServer) {
        const auto kopie = Cache_Ziel(route.ziel, Cachekontext::programm());
        if (kopie && Offenen_Text_zeigen && Offenen_Text_zeigen(*kopie))
            return;
        QString name;
        // Datei_holen takes the path by reference: the server address goes in, and what comes back
        // is the file to open. An empty path stands for failure, and so does a fetch function that
        // was never set.
        if (Datei_holen)
            Datei_holen(pfad, name);
        else
            pfad.clear();
        // The view can be gone after a call that leaves this object, so the guard is tested before
        // members are used again, here and after the switch of view.
        if (!selbst)
            return;
        if (pfad.isEmpty()) {
            nichtVorhanden();
            return;
        }
    } else if (Offenen_Text_zeigen && Offenen_Text_zeigen(pfad)) {
        return;
    }
    if (Ansicht_umschalten)
        Ansicht_umschalten(QStringLiteral("TEXT"));
    if (selbst && Text_oeffnen)
        Text_oeffnen(pfad, route.name, QString());
    // This is shared state and not a member, so it may be set even if the view no longer exists.
    Ansichtszustand.Text_aus_HTML = true;
}

// Fetches the scan, then picks a viewer by the last four characters of the path. If no viewer is
// set for that ending, the desktop is asked, but just for endings on the list below.
void frmHTTP::scanOeffnen(const QString& adresse)
{
    QString pfad = adresse;
    QString name;
    if (Datei_holen)
        Datei_holen(pfad, name);
    else
        pfad.clear();
    if (pfad.isEmpty()) {
        nichtVorhanden();
        return;
    }
    // Four characters include the dot for short endings but not for long ones: "a.tif" gives
    // ".TIF", "a.tiff" gives "TIFF". The latter therefore skips Scanleser, and the list below
    // holds "TIFF", "JPEG" and "WEBP" without a dot.
    const QString endung = pfad.right(4).toUpper();
    QString programm;
    if (endung == QLatin1String(".TIF"))
        programm = Einstellungen.Scanleser;
    else if (endung == QLatin1String(".AWD"))
        programm = Einstellungen.ScanleserAWD;
    else if (endung == QLatin1String(".XIF"))
        programm = Einstellungen.ScanleserXIF;
    else if (endung == QLatin1String(".IMK"))
        programm = Einstellungen.Albumprogramm;
    if (!programm.isEmpty()) {
        Programmstart::instanz().starten(programm, {pfad});
        return;
    }
    // The desktop opens pictures, PDF and plain text only: a scan folder is
    // no place for programs.
    static const QStringList sicher = {".TIF", "TIFF", ".JPG", "JPEG", ".PNG", ".GIF", ".BMP",
                                       ".PDF", ".TXT", ".AWD", ".XIF", "WEBP"};
    // Other endings are left alone without a message; this includes ".IMK" when no Albumprogramm
    // is set.
    if (sicher.contains(endung))
        Programmstart::instanz().oeffnen(pfad);
}

// A status text such as "§Poa annua" carries a taxon name, which is passed to Name_melden without
// the sign. The page must come from one of the program's own addresses, and the edition must not
// be the English one.
void frmHTTP::HTMLView_StatusTextChange(const QString& Text)
{
    if (Text.startsWith(QStringLiteral("§")) && !Edition::aktuell().englisch()) {
        const QString name = Text.mid(1);
        const bool eigen = m_browser && Eigene_Adresse(m_browser->adresse().toString(), programmkontext());
        if (eigen && Text != m_letzterStatustext && schlichterTaxonname(name) && Name_melden)
            Name_melden(name);
        // Only texts with the sign are remembered, so a different status text in between does not
        // make the same name be reported twice in a row. A name that was turned down is remembered
        // as well.
        m_letzterStatustext = Text;
    }
    // The field gets the full text, sign included, whether or not a name was reported.
    Statusfeld_setzen(4, Text);
}
