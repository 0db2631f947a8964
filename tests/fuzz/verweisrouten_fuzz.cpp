// The HTML view's routing of a link of any text, as a page it shows may hold
// one, with the group's base on the server or on this disk. An address that
// is not the program's own is left to the browser; one that is turned into
// something else leads only where the program keeps its own files: a cached
// or local page that is there, a page or a raw key text of the group's server
// tree, a raw key text that is there inside the group's folder, or a scan of
// the program's own addresses. A lead anchor is "#" and what follows.
#include "fuzzumgebung.h"

#include "htmlview/modusregeln.h"
#include "htmlview/verweisrouten.h"
#include "platform/pfad.h"

#include <QDir>
#include <QSet>

namespace {

const QString kCache = QStringLiteral("/c/cache/");
const QString kGruppe = QStringLiteral("/s/bt/carab");

// The files on disk, found as the path layer finds them: in any letter case,
// "." and ".." followed.
const QSet<QString> kDateien = {
    QStringLiteral("/c/cache/www.host.de/carab/texte/carabus.htm"),
    QStringLiteral("/c/cache/www.host.de/carab/texte/da.htm"),
    QStringLiteral("/c/cache/www.host.de/andere/texte/da.htm"),
    QStringLiteral("/s/bt/carab/texte/da.htm"),
    QStringLiteral("/s/bt/carab/texte/nabis.htm"),
    QStringLiteral("/s/bt/carab/ascii/x.txt"),
    QStringLiteral("/s/bt/carab/texte/e.txt"),
    QStringLiteral("/s/bt/andere/ascii/x.txt"),
    QStringLiteral("/s/bt/andere/texte/da.htm"),
    QStringLiteral("/s/geheim/ascii/x.txt"),
    QStringLiteral("/s/geheim/texte/da.htm"),
};

QString sauber(const QString& pfad)
{
    return QDir::cleanPath(Pfad::nativ(pfad));
}

bool da(const QString& pfad)
{
    return kDateien.contains(sauber(pfad).toLower());
}

bool imOrdner(const QString& pfad, const QString& ordner)
{
    return (sauber(pfad) + QLatin1Char('/')).startsWith(ordner + QLatin1Char('/'), Qt::CaseInsensitive);
}

Routenkontext kontext(bool server, bool englisch)
{
    Routenkontext k;
    k.webpfad = QStringLiteral("http://www.host.de/bt/");
    k.cache = kCache;
    k.stammverzeichnis = QStringLiteral("/s/bt");
    k.kurzform = QStringLiteral("carab");
    k.lanGruppenbasis = QStringLiteral("http://lan.local/bt/carab/");
    k.gruppenverzeichnis = server ? QStringLiteral("http://www.host.de/bt/carab/") : kGruppe + QLatin1Char('/');
    k.serverliste = QStringLiteral("carabus.htm\r\nneu.htm\r\nnur.txt\r\nlangnur.htm\r\n");
    k.englisch = englisch;
    k.dateiDa = da;
    return k;
}

void pruefen(const QString& adresse, const Routenkontext& k, const QByteArray& eingabe)
{
    const Route r = Verweis_routen(adresse, k);
    const auto verletzt = [&](const char* eigenschaft) {
        Fuzzumgebung::verletzt(eigenschaft, eingabe + "\n--- to: " + r.ziel.toUtf8());
    };
    if (r.sprungmarke && !r.sprungmarke->isEmpty() && !r.sprungmarke->startsWith(QLatin1Char('#')))
        verletzt("a lead anchor begins with #");
    if (!r.annehmen() && !Eigene_Adresse(adresse, k))
        verletzt("an address not the program's own is left to the browser");
    const bool server = !k.gruppenverzeichnis.startsWith(QLatin1Char('/'));
    switch (r.art) {
    case Route::Art::Laden:
        break;
    case Route::Art::Umleiten:
        if (!r.ziel.endsWith(QLatin1String(".htm")) || !da(r.ziel)
            || !(imOrdner(r.ziel, kCache.chopped(1)) || imOrdner(r.ziel, kGruppe + QStringLiteral("/texte"))))
            verletzt("a raw key text is shown as its page that is there, in the cache or the group's folder");
        break;
    case Route::Art::ServerSeite:
        if (!server || !Unter_Basis(r.ziel, k.gruppenverzeichnis)
            || !(r.ziel.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
                 || r.ziel.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)))
            verletzt("a missing cached page is fetched from the group's server tree");
        break;
    case Route::Art::TextOeffnen:
        if (r.name.isEmpty() || r.name.contains(QLatin1Char('/')) || r.name.contains(QLatin1Char('\\'))
            || Pfad::dateiname(r.ziel) != r.name || !r.name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            verletzt("a raw key text opens under its own file name");
        if (r.vomServer ? !server || !Unter_Basis(r.ziel, k.gruppenverzeichnis)
                        : !da(r.ziel) || !imOrdner(r.ziel, kGruppe))
            verletzt("a raw key text opens from the group's server tree or from the group's folder");
        break;
    case Route::Art::TextFehlt:
        if (r.stamm.contains(QLatin1Char('/')) || r.stamm.contains(QLatin1Char('\\')))
            verletzt("a missing raw key text is named by its stem alone");
        break;
    case Route::Art::ScanOeffnen:
        if (!Eigene_Adresse(r.ziel, k) || !r.ziel.contains(QLatin1String("scans"), Qt::CaseInsensitive))
            verletzt("a scan opens from the program's own addresses");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QString adresse = QString::fromUtf8(eingabe);
    for (const bool server : {true, false}) {
        for (const bool englisch : {false, true})
            pruefen(adresse, kontext(server, englisch), eingabe);
    }
    return 0;
}
