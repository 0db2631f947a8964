#include "htmlview/verweisrouten.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Art = Route::Art;

// The files the cases find on disk.
const QSet<QString> dateien = {
    "/c/cache/www.host.de/carab/texte/carabus.htm",
    "/c/cache/www.host.de/carab/texte/da.htm",
    "/s/bt/carab/texte/da.htm",
    "/s/bt/carab/texte/nabis.htm",
    "/s/bt/carab/ascii/x.txt",
    "/s/bt/carab/texte/e.txt",
};

enum class Basis { Server, Lokal, Leer };

Routenkontext kontext(Basis basis, bool englisch)
{
    Routenkontext k;
    if (basis != Basis::Leer) {
        k.webpfad = "http://www.host.de/bt/";
        k.cache = "/c/cache/";
        k.stammverzeichnis = "/s/bt";
        k.kurzform = "carab";
        k.lanGruppenbasis = "http://lan.local/bt/carab/";
        k.gruppenverzeichnis = basis == Basis::Server ? "http://www.host.de/bt/carab/" : "/s/bt/carab/";
        k.serverliste = "carabus.htm\r\nneu.htm\r\nnur.txt\r\nlangnur.htm\r\n";
    }
    k.englisch = englisch;
    // As the path layer finds them: in any letter case.
    k.dateiDa = [](const QString& pfad) {
        return std::any_of(dateien.begin(), dateien.end(),
                           [&pfad](const QString& d) { return d.compare(pfad, Qt::CaseInsensitive) == 0; });
    };
    return k;
}

struct Fall
{
    Basis basis;
    bool englisch;
    const char* adresse;
    Art art;
    const char* ziel;          // "" when none is expected
    const char* sprungmarke;   // nullptr: left as it was
};

const Fall faelle[] = {
    // The blank page and error pages keep the anchor; the blank page in capitals is an address.
    {Basis::Server, false, "about:blank", Art::Laden, "", nullptr},
    {Basis::Server, false, "ABOUT:BLANK", Art::Laden, "", ""},
    {Basis::Server, false, "chrome-error://chromewebdata/", Art::Laden, "", nullptr},
    // Anchors, also of foreign addresses.
    {Basis::Server, false, "http://fremd.org/x.htm#anKer12", Art::Laden, "", "#12"},
    {Basis::Server, false, "http://www.host.de/bt/carab/texte/x.htm#anKer", Art::Laden, "", "#"},
    {Basis::Server, false, "http://www.host.de/bt/carab/texte/x.htm#anker12", Art::Laden, "", ""},
    // Server base: a raw key text shows its cached page; without one it loads itself.
    {Basis::Server, false, "http://www.host.de/bt/carab/ascii/Carabus.txt", Art::Umleiten,
     "/c/cache/www.host.de/carab/texte/carabus.htm", ""},
    {Basis::Server, false, "http://www.host.de/bt/carab/ascii/fehlt.txt", Art::Laden, "", ""},
    {Basis::Server, false, "http://WWW.HOST.DE/bt/carab/ascii/carabus.txt", Art::Umleiten,
     "/c/cache/www.host.de/carab/texte/carabus.htm", ""},
    // A foreign host's raw key text is not the program's.
    {Basis::Server, false, "http://fremd.org/bt/carab/ascii/carabus.txt", Art::Laden, "", ""},
    // The cache: a present copy shows; a missing one goes to the server by the listing.
    {Basis::Server, false, "file:///c/cache/www.host.de/carab/texte/da.htm#anKer3", Art::Laden, "", "#3"},
    {Basis::Server, false, "file:///c/cache/www.host.de/carab/texte/neu.htm#anKer3", Art::ServerSeite,
     "http://www.host.de/bt/carab/texte/neu.htm", "#3"},
    {Basis::Server, false, "file:///c/cache/www.host.de/carab/texte/nur.htm", Art::TextOeffnen,
     "http://www.host.de/bt/carab/ascii/nur.txt", ""},
    {Basis::Server, true, "file:///c/cache/www.host.de/carab/texte/nur.htm", Art::TextOeffnen,
     "http://www.host.de/bt/carab/texte/nur.txt", ""},
    // Whole listed names only; unlisted pages are left to the browser.
    {Basis::Server, false, "file:///c/cache/www.host.de/carab/texte/nur.htm#x", Art::TextOeffnen,
     "http://www.host.de/bt/carab/ascii/nur.txt", ""},
    {Basis::Server, false, "file:///c/cache/www.host.de/carab/texte/gnur.htm", Art::Laden, "", ""},
    // Another group's or host's cache folder does not map onto this group's server tree.
    {Basis::Server, false, "file:///c/cache/www.host.de/andere/texte/neu.htm", Art::Laden, "", ""},
    {Basis::Server, false, "file:///c/cache/fremd.org/carab/texte/neu.htm", Art::Laden, "", ""},
    // The cache folder in other letter case is no cache.
    {Basis::Server, false, "file:///c/Cache/www.host.de/carab/texte/neu.htm", Art::Laden, "", ""},
    // A scan of the server tree and one of the intranet.
    {Basis::Server, false, "http://www.host.de/bt/carab/scans/a.tif", Art::ScanOeffnen,
     "http://www.host.de/bt/carab/scans/a.tif", ""},
    {Basis::Server, false, "http://lan.local/bt/carab/scans/b.awd#anKer2", Art::ScanOeffnen,
     "http://lan.local/bt/carab/scans/b.awd", "#2"},
    // A page in a frame part folder needs no routing.
    {Basis::Server, false, "http://www.host.de/bt/carab/tabellen/body_x.htm", Art::Laden, "", ""},
    // A host that merely holds a folder's word does not make a kind.
    {Basis::Server, false, "http://www.host.de/bt/texte.htm", Art::Laden, "", ""},
    // Local base: a missing page opens its raw key text or says none is there.
    {Basis::Lokal, false, "file:///s/bt/carab/texte/da.htm#anKer12", Art::Laden, "", "#12"},
    {Basis::Lokal, false, "file:///s/bt/carab/texte/x.htm#anKer12", Art::TextOeffnen, "/s/bt/carab/ascii/x.txt",
     "#12"},
    {Basis::Lokal, false, "file:///s/BT/Carab/texte/x.htm", Art::TextOeffnen, "/s/BT/Carab/ascii/x.txt", ""},
    {Basis::Lokal, false, "file:///s/bt/carab/texte/y.htm", Art::TextFehlt, "", ""},
    {Basis::Lokal, false, "file:///s/bt/carab/ascii/nabis.txt", Art::Umleiten, "/s/bt/carab/texte/nabis.htm", ""},
    {Basis::Lokal, false, "file:///s/bt/carab/ascii/fehlt.txt", Art::Laden, "", ""},
    {Basis::Lokal, false, "/s/bt/carab/scans/a.pdf", Art::ScanOeffnen, "/s/bt/carab/scans/a.pdf", ""},
    // Another group's local page is not routed.
    {Basis::Lokal, false, "file:///s/bt/andere/texte/y.htm", Art::Laden, "", ""},
    // The English edition keeps raw key texts beside the pages.
    {Basis::Lokal, true, "file:///s/bt/carab/texte/e.htm", Art::TextOeffnen, "/s/bt/carab/texte/e.txt", ""},
    {Basis::Lokal, true, "file:///s/bt/carab/ascii/x.htm", Art::Laden, "", ""},
    {Basis::Lokal, true, "file:///s/bt/carab/texte/nabis.txt", Art::Umleiten, "/s/bt/carab/texte/nabis.htm", ""},
    {Basis::Server, true, "http://www.host.de/bt/carab/texte/carabus.txt", Art::Umleiten,
     "/c/cache/www.host.de/carab/texte/carabus.htm", ""},
    // Empty bases hold nothing: every address passes.
    {Basis::Leer, false, "file:///s/bt/carab/texte/x.htm#anKer4", Art::Laden, "", "#4"},
    {Basis::Leer, false, "http://www.host.de/bt/carab/scans/a.tif", Art::Laden, "", ""},
    {Basis::Leer, false, "file:///c/cache/www.host.de/carab/texte/neu.htm", Art::Laden, "", ""},
};

} // namespace

TEST(Verweisrouten, Tabelle)
{
    for (const Fall& f : faelle) {
        const Route r = Verweis_routen(QString::fromUtf8(f.adresse), kontext(f.basis, f.englisch));
        SCOPED_TRACE(f.adresse);
        EXPECT_EQ(r.art, f.art);
        EXPECT_EQ(r.ziel, QString::fromUtf8(f.ziel));
        EXPECT_EQ(r.annehmen(), f.art == Art::Laden);
        if (f.sprungmarke) {
            EXPECT_EQ(r.sprungmarke.value_or("<keine>"), QString::fromUtf8(f.sprungmarke));
        } else {
            EXPECT_FALSE(r.sprungmarke.has_value());
        }
    }
}

TEST(Verweisrouten, NamenUndStaemme)
{
    const Route offen = Verweis_routen("file:///c/cache/www.host.de/carab/texte/nur.htm",
                                       kontext(Basis::Server, false));
    EXPECT_TRUE(offen.vomServer);
    EXPECT_EQ(offen.name, "nur.txt");
    const Route lokal = Verweis_routen("file:///s/bt/carab/texte/x.htm", kontext(Basis::Lokal, false));
    EXPECT_FALSE(lokal.vomServer);
    EXPECT_EQ(lokal.name, "x.txt");
    const Route fehlt = Verweis_routen("file:///s/bt/carab/texte/y.2.htm", kontext(Basis::Lokal, false));
    EXPECT_EQ(fehlt.art, Art::TextFehlt);
    EXPECT_EQ(fehlt.stamm, "y");
}

TEST(Verweisrouten, SprungmarkeNachDemErstenAnker)
{
    EXPECT_EQ(Sprungmarke_aus("x.htm#anKer12"), "#12");
    EXPECT_EQ(Sprungmarke_aus("x.htm#anKer"), "#");
    EXPECT_EQ(Sprungmarke_aus("x.htm#anKer1#anKer2"), "#1#anKer2");
    EXPECT_EQ(Sprungmarke_aus("x.htm"), "");
}

TEST(Verweisrouten, BlankZeichenUmDieAdresseAendernNichts)
{
    // A link's text may carry a line end or blanks around the address: the
    // decision that it is the program's own and what it leads to are both
    // made from the address without them.
    for (const Fall& f : faelle) {
        if (f.art == Art::Laden)
            continue;
        SCOPED_TRACE(f.adresse);
        const Routenkontext k = kontext(f.basis, f.englisch);
        const QString adresse = QStringLiteral("\n ") + QString::fromUtf8(f.adresse) + QStringLiteral(" ");
        EXPECT_TRUE(Eigene_Adresse(adresse, k));
        const Route r = Verweis_routen(adresse, k);
        EXPECT_EQ(r.art, f.art);
        EXPECT_EQ(r.ziel, QString::fromUtf8(f.ziel));
    }
}
