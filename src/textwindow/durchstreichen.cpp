#include "textwindow/durchstreichen.h"

#include "platform/richbox.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace {

// Lines as RichBox counts them: every line end is CR LF; a lone CR or LF
// stays inside its line, as it stays inside its paragraph.
const QString kZeilenende = QStringLiteral("\r\n");

struct Lauf
{
    int anfang = 0;   // in the line
    int ende = 0;
};

struct Zeile
{
    int nummer = 0;   // of the display's lines
    QList<Lauf> laeufe;
};

} // namespace

QList<bool> Durchstreichende_Formate(const QTextDocument& dokument)
{
    const QList<QTextFormat> formate = dokument.allFormats();
    QList<bool> gestrichen(formate.size());
    bool einer = false;
    for (qsizetype i = 0; i < formate.size(); ++i) {
        gestrichen[i] = formate.at(i).isCharFormat() && formate.at(i).toCharFormat().fontStrikeOut();
        einer = einer || gestrichen[i];
    }
    return einer ? gestrichen : QList<bool>();
}

namespace {

// The display's struck-through runs, line by line. Each paragraph of the
// document is one line of the box's text.
QList<Zeile> durchgestrichen(const RichBox& anzeige)
{
    const QList<bool> gestrichen = Durchstreichende_Formate(*anzeige.dokument());
    QList<Zeile> zeilen;
    if (gestrichen.isEmpty())
        return zeilen;
    int nummer = 0;
    for (QTextBlock block = anzeige.dokument()->begin(); block.isValid(); block = block.next(), ++nummer) {
        Zeile zeile{nummer, {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.length() == 0 || !gestrichen.value(f.charFormatIndex()))
                continue;
            const int anfang = f.position() - block.position();
            if (!zeile.laeufe.isEmpty() && zeile.laeufe.last().ende == anfang)
                zeile.laeufe.last().ende += f.length();
            else
                zeile.laeufe.append({anfang, anfang + f.length()});
        }
        if (!zeile.laeufe.isEmpty())
            zeilen.append(zeile);
    }
    return zeilen;
}

// Where the content of the reference that opens at `klammer` ends: at its
// "]", or at the line's end when none closes it.
qsizetype inhaltsende(QStringView zeile, qsizetype klammer)
{
    const qsizetype zu = zeile.indexOf(u']', klammer + 1);
    return zu < 0 ? zeile.size() : zu;
}

// The line with what stands between the brackets of its references left
// out: the form in which display and buffer lines are the same.
QString geruest(QStringView zeile)
{
    QString g;
    g.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        g += zeile[i];
        if (zeile[i] == u'[')
            i = inhaltsende(zeile, i) - 1;
    }
    return g;
}

// A display run's place in the buffer line of the same frame: text outside
// the references lies at the same place in both, text inside one widens to
// the whole name the buffer holds there.
Lauf abbilden(QStringView angezeigt, QStringView gepuffert, Lauf lauf)
{
    Lauf ziel{-1, -1};
    qsizetype i = 0;
    qsizetype j = 0;
    while (i <= angezeigt.size()) {
        if (i == lauf.anfang && ziel.anfang < 0)
            ziel.anfang = int(j);
        if (i == lauf.ende) {
            ziel.ende = int(j);
            break;
        }
        if (i < angezeigt.size() && angezeigt[i] == u'[') {
            const qsizetype endeA = inhaltsende(angezeigt, i);
            const qsizetype endeG = inhaltsende(gepuffert, j);
            if (lauf.anfang > i && lauf.anfang < endeA)
                ziel.anfang = int(j + 1);
            if (lauf.ende > i && lauf.ende < endeA) {
                ziel.ende = int(endeG);
                break;
            }
            i = endeA;
            j = endeG;
            continue;
        }
        ++i;
        ++j;
    }
    return ziel;
}

// How many of the `umfang` lines around display line `a` and buffer line `p`
// match in frame.
int nachbarschaft(const QList<QString>& anzeige, const QList<QString>& puffer, qsizetype a, qsizetype p)
{
    constexpr qsizetype umfang = 4;
    int gleich = 0;
    for (qsizetype d = -umfang; d <= umfang; ++d) {
        if (d == 0 || a + d < 0 || p + d < 0 || a + d >= anzeige.size() || p + d >= puffer.size())
            continue;
        gleich += anzeige[a + d] == puffer[p + d] ? 1 : 0;
    }
    return gleich;
}

} // namespace

int Durchgestrichenes_uebertragen(const RichBox& anzeige, RichBox& puffer)
{
    const QList<Zeile> gestrichen = durchgestrichen(anzeige);
    if (gestrichen.isEmpty())
        return 0;
    const QString anzeigetext = anzeige.text();
    const QString puffertext = puffer.text();
    const QList<QStringView> angezeigt = QStringView(anzeigetext).split(kZeilenende);
    const QList<QStringView> gepuffert = QStringView(puffertext).split(kZeilenende);
    QList<QString> anzeigegerueste;
    anzeigegerueste.reserve(angezeigt.size());
    for (QStringView z : angezeigt)
        anzeigegerueste.append(geruest(z));
    QList<QString> puffergerueste;
    puffergerueste.reserve(gepuffert.size());
    QList<int> zeilenanfang;
    zeilenanfang.reserve(gepuffert.size());
    QHash<QString, QList<qsizetype>> fundorte;
    int anfang = 0;
    for (qsizetype p = 0; p < gepuffert.size(); ++p) {
        puffergerueste.append(geruest(gepuffert[p]));
        fundorte[puffergerueste.last()].append(p);
        zeilenanfang.append(anfang);
        anfang += int(gepuffert[p].size() + kZeilenende.size());
    }

    int verfehlt = 0;
    RichBox::Stapel stapel(puffer);
    for (const Zeile& zeile : gestrichen) {
        const qsizetype a = zeile.nummer;
        const auto fund = a < anzeigegerueste.size() ? fundorte.constFind(anzeigegerueste[a]) : fundorte.cend();
        if (fund == fundorte.cend()) {
            ++verfehlt;
            continue;
        }
        const auto besser = [&](qsizetype x, qsizetype y) {
            const int nx = nachbarschaft(anzeigegerueste, puffergerueste, a, x);
            const int ny = nachbarschaft(anzeigegerueste, puffergerueste, a, y);
            return nx != ny ? nx > ny : std::abs(x - a) < std::abs(y - a);
        };
        const qsizetype p = *std::min_element(fund->cbegin(), fund->cend(), besser);
        for (const Lauf& lauf : zeile.laeufe) {
            const Lauf ziel = abbilden(angezeigt[a], gepuffert[p], lauf);
            if (ziel.anfang < 0 || ziel.ende <= ziel.anfang)
                continue;
            puffer.setSelStart(zeilenanfang[p] + ziel.anfang);
            puffer.setSelLength(ziel.ende - ziel.anfang);
            puffer.setSelStrikeThru(true);
        }
    }
    puffer.setSelStart(0);
    return verfehlt;
}
