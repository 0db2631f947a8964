/*
 * Scans a key's raw text for the names behind "..." and finds a picked name's place again.
 * Namensliste gathers the names in text order, drops those that read as a lead number and sorts
 * what is left. Namen_suchen keeps nothing between calls: the caller hands back the last search
 * text and position, which lets a repeated pick move on.
 */
#include "textwindow/namensliste.h"

#include "formatter/scan.h"
#include "textwindow/ziel_zeigen.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

QString Namensliste_Abbrechen()
{
    return QStringLiteral("<Abbrechen>");
}

namespace {

// Whether a result points to a lead: its leading numeric value is not 0.
// Most results are plain lead numbers or names, told by their characters;
// only the others are read as a number ("1e-400" is 0).
bool zeigtAufLead(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (name.front().isLetter())
        return false;
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // A leading "0" is left to Zahlenwert: "000" is all digits and still 0, while "12" is settled
    // here.
    if (name.front() != u'0' && std::all_of(name.begin(), name.end(), ziffer))
        return true;
    return Zahlenwert(name) != 0;
}

} // namespace

QStringList Namensliste(const QString& rohtext, const std::function<bool(qint64, qint64)>& weiter)
{
    const QLatin1String punkte("...");
    qsizetype ende = rohtext.indexOf(QLatin1String("|||"));
    if (ende < 0)
        ende = rohtext.size();

    QStringList liste{Namensliste_Abbrechen()};
    // Seeded with the heading entry, so a result of that very wording does not list it twice.
    QSet<QString> gesehen{Namensliste_Abbrechen()};
    qsizetype p = rohtext.indexOf(punkte);
    int bisWeiter = 0;
    while (p >= 0 && p < ende) {
        if (weiter && ++bisWeiter == 4096) {
            bisWeiter = 0;
            if (!weiter(p, ende))
                return QStringList();
        }
        qsizetype q = p + 3;
        while (q < rohtext.size()) {
            const QChar c = rohtext.at(q);
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u')')
                break;
            ++q;
        }
        const QString name = rohtext.mid(p + 3, q - p - 3);
        if (!zeigtAufLead(name) && !gesehen.contains(name)) {
            gesehen.insert(name);
            liste.append(name);
        }
        // The search resumes right behind the dots, not behind the name: "...a...b" yields both
        // "a...b" and "b".
        p = rohtext.indexOf(punkte, p + 3);
    }

    // The desktop's collation; the "C" locale would sort by code points.
    QLocale sprache;
    if (sprache.language() == QLocale::C)
        sprache = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator sortierung(sprache);
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that compare equal without case keep their order in the text; the heading entry is
    // sorted along with the rest.
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const QString& a, const QString& b) { return sortierung.compare(a, b) < 0; });
    return liste;
}

Namensfund Namen_suchen(const QString& rohtext, const QString& name, const QString& suchname,
                        int suchposition)
{
    const QString s = QStringLiteral("...") + name;
    const auto finden = [&](const QString& was, qsizetype ab) {
        return static_cast<int>(rohtext.indexOf(was, ab, Qt::CaseInsensitive));
    };
    Namensfund fund;
    fund.suchname = suchname;
    int p = -1;
    if (suchname == s) {
        // A last hit at 10 resumes at 14. After another name was missed the position is -1, so
        // this starts at 3, and the second search from the top still reaches a hit before that.
        p = finden(s, qsizetype(suchposition) + 4);
        if (p < 0)
            p = finden(s, 0);
    } else {
        p = finden(s, 0);
    }
    // A hit on the bare name does not advance on the next pick, because this search starts at the
    // top each time.
    if (p < 0)
        p = finden(name, 0);
    fund.position = p;
    if (p < 0)
        return fund;
    fund.gefunden = true;
    fund.suchname = s;
    const int h = Raute_vor(rohtext, p);
    fund.raute = std::max(h, 0);
    const QString lead = h > 1 ? Leitziffer_an(rohtext, h) : QString();
    // A lead of one character, such as a bare "#", also falls back to "#1", though `raute` still
    // points at that "#".
    fund.lead = lead.size() > 1 ? lead : QStringLiteral("#1");
    return fund;
}
