#include "formatter/namenspruefung.h"

#include "formatter/formatierlauf.h"
#include "formatter/scan.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "settings/systemroutinen.h"

namespace {

// The species text of the name as written: what follows the first blank,
// unless it is a name particle ("s.l.", "d'", "de ", "du ", "des ").
void Namen_teilen(Ergebniswerte& w)
{
    const int blank = int(w.Ergebnisname.indexOf(QLatin1Char(' ')));
    if (blank < 0) {
        w.Arttext.clear();
        w.Artname_vorhanden = false;
        return;
    }
    w.Arttext = Ohne_Leerzeichen_links(w.Ergebnisname.mid(blank));
    const QString& a = w.Arttext;
    if (a.startsWith(QLatin1String("s.")) || a.startsWith(QLatin1String("d'"))
        || a.startsWith(QLatin1String("de ")) || a.startsWith(QLatin1String("du "))
        || a.startsWith(QLatin1String("des ")))
        w.Arttext.clear();
    const QString anfang = w.Arttext.left(2);
    w.Artname_vorhanden = !w.Arttext.isEmpty() && anfang == anfang.toLower();
}

// 'Carabus_s.str.' names the genus 'Carabus'.
QString Gattung_ohne_sstr(const QString& gattung)
{
    const int stelle = int(gattung.indexOf(QLatin1String("s.str")));
    if (stelle < 0)
        return gattung;
    QString g = Ohne_Leerzeichen_rechts(gattung.left(stelle));
    if (g.endsWith(QLatin1Char('_')))
        g.chop(1);
    return g;
}

bool Schluesseltext_vorhanden(const Formatierlauf& lauf, const QString& gattung)
{
    if (lauf.Textordner.isEmpty() || gattung.isEmpty())
        return false;
    const auto pfad = Pfad::imOrdner(lauf.Textordner, gattung + QStringLiteral(".txt"));
    return pfad && Datei_vorhanden(*pfad);
}

} // namespace

void Namen_pruefen(Formatierlauf& lauf, Ergebniswerte& w)
{
    if (w.Kurzweg) {
        w.Namensfarbe = Farben::palette(9);
    } else {
        Namen_teilen(w);
        const QString erstes = w.Gattungstext.left(1);
        if (erstes == erstes.toUpper() && !w.Artname_vorhanden) {
            // A genus: its colour says whether the group has a key for it.
            w.Gattungstext = Gattung_ohne_sstr(w.Gattungstext);
            w.Namensfarbe = Schluesseltext_vorhanden(lauf, w.Gattungstext) ? Farben::palette(9)
                                                                            : Farben::palette(3);
        } else {
            w.Namensfarbe = QColor(1, 1, 1);
        }
    }
    // Nothing was asked, so there is no reply to prepare and no pointer; the
    // whole result span stays selected.
    w.Zeigerwert.clear();
}

void Namenspruefung_beenden(Formatierlauf&)
{
}
